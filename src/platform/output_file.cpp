#include "platform/output_file.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <random>

#include <fcntl.h>
#include <sys/resource.h>

#include "platform/descriptor.h"
#include "platform/folder_cache.h"
#include "platform/native_path.h"

namespace orvi {
namespace {

constexpr int kMaxLinks = 40;
constexpr int kMaxNameAttempts = 16;
constexpr mode_t kNewFileMode = 0666;
constexpr mode_t kPrivateFileMode = 0600;
constexpr mode_t kPermissionBits = 0777;

/// With its trailing separator.
std::string FolderOf(const std::string& path) {
    const std::size_t separator = path.rfind('/');
    return separator == std::string::npos ? "./" : path.substr(0, separator + 1);
}

/// Where a chain of links ends, whether or not there is a file yet; empty for a loop.
std::string FollowLinks(std::string path) {
    for (int links = 0; links < kMaxLinks; ++links) {
        char buffer[PATH_MAX];
        const ssize_t length = readlink(path.c_str(), buffer, sizeof buffer);
        if (length <= 0) {
            return path;
        }
        const std::string next(buffer, static_cast<std::size_t>(length));
        path = next.starts_with('/') ? next : FolderOf(path).append(next);
    }
    return {};
}

/// A rename would also replace a device, or a file that is protected against writing.
bool MayReplace(const Located& target) {
    return !target.status ||
           (target.IsFile() && faccessat(AT_FDCWD, target.path.c_str(), W_OK, AT_EACCESS) == 0);
}

/// As far as the user and the file system allow; a memory card knows neither owners nor permissions.
void CopyOwnerAndPermissions(const Descriptor& file, const struct stat& original) {
    if (fchown(file.Get(), original.st_uid, original.st_gid) != 0) {
        [[maybe_unused]] const int result = fchown(file.Get(), static_cast<uid_t>(-1), original.st_gid);
    }
    fchmod(file.Get(), original.st_mode & kPermissionBits);
}

std::uint64_t FileSizeLimit() {
    rlimit limit{};
    return getrlimit(RLIMIT_FSIZE, &limit) == 0 ? limit.rlim_cur : RLIM_INFINITY;
}

bool WriteAll(const Descriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = write(file.Get(), bytes.data(), bytes.size());
        if (count > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(count));
        } else if (count == 0 || errno != EINTR) {
            return false;
        }
    }
    return true;
}

bool Flush(const Descriptor& file) {
    // EINVAL comes from a file system that has nothing to flush with.
    return fsync(file.Get()) == 0 || errno == EINVAL;
}

}  // namespace

struct OutputFile::State {
    State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    ~State() { Discard(); }

    void CreateTemporary(mode_t mode) {
        std::random_device random;
        for (int attempt = 0; attempt < kMaxNameAttempts; ++attempt) {
            std::string name = FolderOf(target) + ".orvi-" + std::to_string(random()) + ".tmp";
            file = Descriptor(open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
            if (file) {
                temporary = std::move(name);
            }
            if (file || errno != EEXIST) {
                return;
            }
        }
    }

    /// Leaves `errno` telling why.
    void Discard() {
        const int error = errno;
        file.Close();
        if (!temporary.empty()) {
            unlink(temporary.c_str());
            temporary.clear();
        }
        errno = error;
    }

    std::string target;
    std::string temporary;
    Descriptor file;  ///< closed once anything has failed
    std::uint64_t room = FileSizeLimit();
    Durability durability = Durability::Flushed;
    FolderCache* cache = nullptr;
};

OutputFile::OutputFile(TextView path, Durability durability, FolderCache* cache)
    : m_state(std::make_unique<State>()) {
    const Located target = Locate(path, cache);
    m_state->durability = durability;
    m_state->cache = cache;
    m_state->target = FollowLinks(target.path);
    if (m_state->target.empty() || !MayReplace(target)) {
        return;
    }
    m_state->CreateTemporary(target.status ? kPrivateFileMode : kNewFileMode);
    if (m_state->file && target.status) {
        CopyOwnerAndPermissions(m_state->file, *target.status);
    }
}

OutputFile::~OutputFile() = default;

void OutputFile::Write(ByteView bytes) {
    Write(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void OutputFile::Write(std::string_view bytes) {
    if (!m_state->file) {
        return;
    }
    if (bytes.size() > m_state->room) {
        // Writing past the limit would end the host with a signal.
        errno = EFBIG;
        m_state->Discard();
    } else if (WriteAll(m_state->file, bytes)) {
        m_state->room -= bytes.size();
    } else {
        m_state->Discard();
    }
}

bool OutputFile::Commit() {
    State& state = *m_state;
    const bool flushed = state.durability == Durability::Flushed;
    const std::string folder = FolderOf(state.target);
    if (!state.file || (flushed && !Flush(state.file)) || !state.file.Close() ||
        std::rename(state.temporary.c_str(), state.target.c_str()) != 0) {
        state.Discard();
        return false;
    }
    state.temporary.clear();
    NativeFolderCache::Note(state.cache, FolderCache::Made::File, state.target);
    if (flushed) {
        // The file is in its place by now, also when the folder cannot be opened.
        Flush(Descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)));
    }
    return true;
}

bool WriteWholeFile(TextView path, ByteView bytes, OutputFile::Durability durability) {
    OutputFile file(path, durability);
    file.Write(bytes);
    return file.Commit();
}

}  // namespace orvi
