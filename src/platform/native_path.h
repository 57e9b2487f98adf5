// From a path as projects store it to the file that the system knows. For this layer only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <sys/stat.h>

#include "base/text.h"
#include "platform/folder_cache.h"

namespace orvi {

struct Located {
    std::string path;                   ///< as `NativePath` gives it
    std::optional<struct stat> status;  ///< of what links lead to; nothing when it is missing

    bool IsFile() const { return status && S_ISREG(status->st_mode); }
    bool IsFolder() const { return status && S_ISDIR(status->st_mode); }
};

/// What this layer asks of a cache that a caller may hand it, in native paths.
struct NativeFolderCache {
    /// Without a cache, the folder is read.
    static std::optional<std::string> FindEntry(FolderCache* cache, const std::string& folder,
                                                std::string_view name);
    /// Without a cache, nothing.
    static void Note(FolderCache* cache, FolderCache::Made made, const std::string& path);
};

/// One system call for a path that exists as it is written.
Located Locate(TextView path, FolderCache* cache = nullptr);

}  // namespace orvi
