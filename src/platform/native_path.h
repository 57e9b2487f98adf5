// From a path as projects store it to the file that the system knows. For this layer only.
#pragma once

#include <optional>
#include <string>

#include <sys/stat.h>

#include "base/text.h"

namespace orvi {

class FolderCache;

struct Located {
    std::string path;                   ///< as `NativePath` gives it
    std::optional<struct stat> status;  ///< of what links lead to; nothing when it is missing

    bool IsFile() const { return status && S_ISREG(status->st_mode); }
    bool IsFolder() const { return status && S_ISDIR(status->st_mode); }
};

/// One system call for a path that exists as it is written.
Located Locate(TextView path, FolderCache* cache = nullptr);

}  // namespace orvi
