/*
 * Carries out file and folder operations on paths in the project's spelling. Paths go through
 * Locate, directly or by way of NativePath, and the system calls then work on the native spelling
 * that comes back. The functions that make folders share MakeNativeFolder, which tells an optional
 * cache about a new folder so that its later answers take the folder into account. Failures come
 * back as false, zero or an empty result.
 */
#include "platform/file_system.h"

#include <cerrno>
#include <climits>

#include <fcntl.h>
#include <sys/statvfs.h>

#include "platform/descriptor.h"
#include "platform/folder_cache.h"
#include "platform/native_path.h"
#include "platform/native_text.h"
#include "platform/path.h"

namespace orvi {
namespace {

constexpr mode_t kSharedFolderMode = 0777;
constexpr mode_t kPrivateFolderMode = 0700;

bool IsNativeFolder(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool MakeNativeFolder(const std::string& path, mode_t mode, FolderCache::Made made, FolderCache* cache) {
    // mkdir also fails when the name is taken, so the cache is told only of folders that this call
    // has made.
    if (mkdir(path.c_str(), mode) != 0) {
        return false;
    }
    NativeFolderCache::Note(cache, made, path);
    return true;
}

bool IsOnMissingDrive(TextView path) {
    const TextView drive = SplitPath(path).drive;
    return drive.ends_with(u':') && !IsFolder(drive);
}

FolderEntry DescribeEntry(const std::string& folder, const dirent& entry) {
    FolderEntry described{FromNative(entry.d_name), entry.d_type == DT_DIR, entry.d_type == DT_LNK};
    // The type in the entry is not enough here: some file systems leave it unknown, and for a link
    // it does not tell what the link leads to. lstat looks at the entry itself, stat in
    // IsNativeFolder at its target.
    if (entry.d_type == DT_LNK || entry.d_type == DT_UNKNOWN) {
        const std::string path = folder + '/' + entry.d_name;
        struct stat status {};
        described.isLink = lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
        described.isFolder = IsNativeFolder(path);
    }
    return described;
}

}  // namespace

std::string NativePath(TextView path, FolderCache* cache) {
    return Locate(path, cache).path;
}

Text SpelledAsOnDisk(TextView path, FolderCache* cache) {
    const std::string native = path.starts_with(u'/') ? NativePath(path, cache) : std::string();
    return native.empty() ? Text(path) : FromNative(native);
}

std::optional<Text> ExistingPath(TextView path) {
    const Located located = Locate(path);
    if (!located.status) {
        return std::nullopt;
    }
    return path.starts_with(u'/') ? FromNative(located.path) : Text(path);
}

bool PathExists(TextView path, FolderCache* cache) {
    return Locate(path, cache).status.has_value();
}

bool IsFolder(TextView path, FolderCache* cache) {
    return Locate(path, cache).IsFolder();
}

bool IsFile(TextView path, FolderCache* cache) {
    return Locate(path, cache).IsFile();
}

bool IsLink(TextView path) {
    struct stat status {};
    return lstat(NativePath(path).c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

std::uint64_t FileSize(TextView path) {
    const std::optional<struct stat> status = Locate(path).status;
    return status && S_ISREG(status->st_mode) ? static_cast<std::uint64_t>(status->st_size) : 0;
}

std::optional<std::string> ReadWholeFile(TextView path) {
    const Located located = Locate(path);
    if (!located.IsFile()) {
        return std::nullopt;
    }
    // The name may have passed to a pipe since, which must not make the host wait.
    const Descriptor file(open(located.path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat status {};
    if (!file || fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    std::string content(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t size = 0;
    // A read may return less than was asked for. If 100 bytes were expected and the file ends
    // after 60, the content is cut to 60, which also ends the loop; bytes added past the 100 are
    // not read.
    while (size < content.size()) {
        const ssize_t count = read(file.Get(), content.data() + size, content.size() - size);
        if (count > 0) {
            size += static_cast<std::size_t>(count);
        } else if (count == 0) {
            content.resize(size);
        } else if (errno != EINTR) {
            return std::nullopt;
        }
    }
    return content;
}

bool MakeFolder(TextView path, FolderCache* cache) {
    // A folder in the place of its link would pass for the drive from then on.
    if (IsOnMissingDrive(path)) {
        return false;
    }
    const std::string native = NativePath(path, cache);
    // When mkdir fails, a folder that is already there still counts as success; a file of that
    // name does not.
    return MakeNativeFolder(native, kSharedFolderMode, FolderCache::Made::Folder, cache) ||
           IsNativeFolder(native);
}

bool MakeFolderWithParents(TextView path, FolderCache* cache) {
    if (MakeFolder(path, cache)) {
        return true;
    }
    if (path.size() >= PATH_MAX || NativePath(path, cache).empty()) {
        return false;
    }
    // Makes each level in turn: for /a/b/c first /a, then /a/b, and the whole path after the loop.
    // Starting at 1 leaves out the empty text before a leading separator.
    for (std::size_t end = 1; end < path.size(); ++end) {
        if (IsSeparator(path[end]) && !MakeFolder(path.substr(0, end), cache)) {
            return false;
        }
    }
    return MakeFolder(path, cache);
}

bool MakePrivateFolder(TextView path, FolderCache* cache) {
    // Unlike MakeFolder this does not accept an existing folder, so true means that this call made
    // it.
    return MakeNativeFolder(NativePath(path, cache), kPrivateFolderMode, FolderCache::Made::PrivateFolder,
                            cache);
}

bool RemoveFile(TextView path) {
    return unlink(NativePath(path).c_str()) == 0;
}

bool RemoveEmptyFolder(TextView path) {
    return rmdir(NativePath(path).c_str()) == 0;
}

std::uint64_t FreeSpace(TextView folder) {
    struct statvfs disk {};
    // f_bavail leaves out blocks reserved for the superuser and counts units of f_frsize: 1000
    // blocks of 4096 make 4096000 bytes. A failed query gives 0, the same as a full disk.
    return statvfs(NativePath(folder).c_str(), &disk) == 0 ? std::uint64_t{disk.f_bavail} * disk.f_frsize : 0;
}

std::optional<FileIdentity> IdentityOf(TextView path) {
    const std::optional<struct stat> status = Locate(path).status;
    return status ? std::optional(FileIdentity{status->st_dev, status->st_ino}) : std::nullopt;
}

std::vector<FolderEntry> ListFolder(TextView folder) {
    const std::string native = NativePath(folder);
    std::vector<FolderEntry> entries;
    ForEachEntry(native, [&](const dirent& entry) { entries.push_back(DescribeEntry(native, entry)); });
    std::sort(entries.begin(), entries.end(),
              [](const FolderEntry& left, const FolderEntry& right) { return left.name < right.name; });
    return entries;
}

// The current folder belongs to the whole process, so relative paths in other threads change their
// meaning too while the scope lasts.
CurrentFolderScope::CurrentFolderScope(TextView folder) {
    char previous[PATH_MAX];
    // Without a way back the folder is not left.
    if (getcwd(previous, sizeof previous) != nullptr) {
        m_previous = previous;
        if (chdir(NativePath(folder).c_str()) != 0) {
            // Empty tells the destructor that there is nothing to go back to.
            m_previous.clear();
        }
    }
}

CurrentFolderScope::~CurrentFolderScope() {
    if (!m_previous.empty()) {
        [[maybe_unused]] const int result = chdir(m_previous.c_str());
    }
}

}  // namespace orvi
