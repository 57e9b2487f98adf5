#include "platform/native_path.h"

#include <cerrno>

#include "base/ascii.h"
#include "platform/folders.h"
#include "platform/native_text.h"
#include "platform/path.h"

namespace orvi {
namespace {

/// A native path as it is written. Its first `rootLength` bytes are not tried in another case.
struct LiteralPath {
    std::string path;
    std::size_t rootLength = 0;
};

LiteralPath Translate(TextView path) {
    if (path.find(u'\0') != TextView::npos) {
        return {};
    }
    const TextView drive = SplitPath(path).drive;
    if (!drive.ends_with(u':')) {
        std::string native = ToNative(path);
        const std::size_t rootLength = std::min(native.find('/'), native.size());
        return {std::move(native), rootLength};
    }
    const Text configuration = ConfigurationFolder();
    if (configuration.empty()) {
        return {};
    }
    const std::string root =
        ToNative(configuration) + "/orvi/drives/" + static_cast<char>(AsciiLower(drive[0]));
    const TextView rest = path.substr(drive.size());
    const bool separated = !rest.empty() && IsSeparator(rest.front());
    return {root + (separated ? "" : "/") + ToNative(rest), root.size()};
}

bool Exists(const std::string& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0;
}

/// The place of the separator after the deepest folder that exists as it is written.
std::optional<std::size_t> EndOfExistingFolder(const LiteralPath& literal) {
    // A drive that this machine does not have is the usual case, and needs no search.
    if (literal.rootLength > 0 && !Exists(literal.path.substr(0, literal.rootLength + 1))) {
        return std::nullopt;
    }
    std::size_t end = literal.path.rfind('/');
    while (end > literal.rootLength && !Exists(literal.path.substr(0, end + 1))) {
        end = literal.path.rfind('/', end - 1);
    }
    return end;
}

/// Gives each name the case that it has on the disk, as far as the names exist. True when all of them do.
bool Respell(LiteralPath& literal, FolderCache* cache) {
    std::string& path = literal.path;
    const std::optional<std::size_t> existing =
        literal.rootLength < path.size() ? EndOfExistingFolder(literal) : std::nullopt;
    if (!existing) {
        return false;
    }
    for (std::size_t begin = path.find_first_not_of('/', *existing); begin != std::string::npos;) {
        std::size_t end = std::min(path.find('/', begin), path.size());
        if (!Exists(path.substr(0, end))) {
            const std::string folder = path.substr(0, begin);
            const std::string name = path.substr(begin, end - begin);
            const std::optional<std::string> entry = NativeFolderCache::FindEntry(cache, folder, name);
            if (!entry) {
                return false;
            }
            path.replace(begin, name.size(), *entry);
            end = begin + entry->size();
        }
        begin = path.find_first_not_of('/', end);
    }
    return true;
}

std::optional<struct stat> StatusOf(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 ? std::optional(status) : std::nullopt;
}

}  // namespace

Located Locate(TextView path, FolderCache* cache) {
    LiteralPath literal = Translate(path);
    if (literal.path.empty()) {
        return {};
    }
    std::optional<struct stat> status = StatusOf(literal.path);
    if (!status && errno == ENOENT && Respell(literal, cache)) {
        status = StatusOf(literal.path);
    }
    return {std::move(literal.path), status};
}

}  // namespace orvi
