// Files and folders, named by paths as projects store them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/text.h"

namespace orvi {

class FolderCache;

/// The path that the operating system knows the file by. Drive X: is the link $XDG_CONFIG_HOME/orvi/drives/x,
/// and a name that is not found is tried without regard to case, except the first name of a relative path.
/// Empty for a path that can name nothing. Whoever asks about many files that may be missing passes a `cache`.
std::string NativePath(TextView path, FolderCache* cache = nullptr);

/// A path that begins with '/' in the spelling that opens; any other path as it is.
Text SpelledAsOnDisk(TextView path, FolderCache* cache = nullptr);

/// The same for a path that exists, at the cost of one look; nothing for any other.
std::optional<Text> ExistingPath(TextView path);

/// True for a file or a folder.
bool PathExists(TextView path, FolderCache* cache = nullptr);
bool IsFolder(TextView path, FolderCache* cache = nullptr);
bool IsFile(TextView path, FolderCache* cache = nullptr);

/// True also for a link that leads nowhere.
bool IsLink(TextView path);

/// The whole of a regular file.
std::optional<std::string> ReadWholeFile(TextView path);

/// The size in bytes of a regular file; 0 for anything else.
std::uint64_t FileSize(TextView path);

/// Makes the last level only. True when the folder is there afterwards. A `cache` learns of what is made.
bool MakeFolder(TextView path, FolderCache* cache = nullptr);
bool MakeFolderWithParents(TextView path, FolderCache* cache = nullptr);

/// Makes a folder that only the user can enter; false when the name is taken. A `cache` takes it for the
/// caller's own.
bool MakePrivateFolder(TextView path, FolderCache* cache = nullptr);

bool RemoveFile(TextView path);
bool RemoveEmptyFolder(TextView path);

/// The bytes that the user can still write on the disk of a folder.
std::uint64_t FreeSpace(TextView folder);

/// Tells real folders apart, whatever links lead to them.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t node = 0;

    friend auto operator<=>(const FileIdentity&, const FileIdentity&) = default;
};

std::optional<FileIdentity> IdentityOf(TextView path);

struct FolderEntry {
    Text name;
    bool isFolder = false;  ///< also for a link to a folder
    bool isLink = false;

    bool IsHidden() const { return name.starts_with(u'.'); }
};

/// The entries but "." and "..", sorted by name; none for a folder that cannot be read.
std::vector<FolderEntry> ListFolder(TextView folder);

/// Makes a folder the process's current one until the scope ends.
class CurrentFolderScope {
public:
    explicit CurrentFolderScope(TextView folder);
    CurrentFolderScope(const CurrentFolderScope&) = delete;
    CurrentFolderScope& operator=(const CurrentFolderScope&) = delete;
    ~CurrentFolderScope();

private:
    std::string m_previous;
};

}  // namespace orvi
