// Numbering a name until it is free.
#pragma once

#include <functional>

#include "base/text.h"

namespace orvi {

enum class Numbering {
    FromZero,       ///< name, name(0), name(1), ...
    SpacedFromOne,  ///< name, name (1), name (2), ...
};

/// True for a file, a folder, or a link even when it leads nowhere.
bool IsPathTaken(TextView path);

/// The first of `stem` + number + `extension` that is not taken.
Text FirstFreeName(TextView stem, TextView extension, Numbering numbering,
                   const std::function<bool(TextView)>& isTaken = IsPathTaken);

}  // namespace orvi
