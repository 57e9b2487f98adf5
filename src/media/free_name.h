// Numbering a name until it is free.
#pragma once

#include <functional>
#include <optional>

#include "base/text.h"

namespace orvi {

class FolderCache;

enum class Numbering {
    FromZero,       ///< name, name(0), name(1), ...
    SpacedFromOne,  ///< name, name (1), name (2), ...
};

/// True for a file, a folder, or a link even when it leads nowhere.
bool IsPathTaken(TextView path);

/// The first of `stem` + number + `extension` that is not taken.
Text FirstFreeName(TextView stem, TextView extension, Numbering numbering,
                   const std::function<bool(TextView)>& isTaken = IsPathTaken);

/// Makes a folder in `parent` that did not exist before, so that nobody else has put anything into it. Its name
/// is numbered until it is free. A `cache` takes it for the caller's own.
std::optional<Text> MakeNewPrivateFolder(TextView parent, TextView name, FolderCache* cache = nullptr);

}  // namespace orvi
