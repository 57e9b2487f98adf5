// Paths as text. Nothing here touches the file system.
//
// Both '\' and '/' separate, and a leading '/' counts as a drive. A path that begins with '/' is built with '/'
// only; any other is joined with '\'.
#pragma once

#include "base/text.h"

namespace orvi {

/// The four parts of a path; together they are the whole path.
struct PathParts {
    TextView drive;      ///< "C:" or "/"
    TextView folder;     ///< with its trailing separator
    TextView stem;       ///< the file name without the extension
    TextView extension;  ///< from the last '.' of the file name
};

PathParts SplitPath(TextView path);

constexpr bool IsSeparator(char16_t character) {
    return character == u'\\' || character == u'/';
}

/// The last component.
TextView FileNameOf(TextView path);

/// With its dot; empty when the file name has none.
TextView ExtensionOf(TextView path);

/// Compares without regard to case.
bool HasExtension(TextView path, TextView extension);

/// Everything before the file name, the trailing separator included.
TextView DriveAndFolderOf(TextView path);

/// The path without its last component and, unless it is a root, without the trailing separator.
TextView ParentOf(TextView path);

/// True without a drive and without a leading separator.
bool IsRelativePath(TextView path);

/// True for a relative path without a ".." part, which names nothing outside the folder that it is joined to.
bool StaysInFolder(TextView path);

/// Joins with exactly one separator; an empty folder gives `name` alone.
Text JoinPath(TextView folder, TextView name);

/// `prefix` directly followed by `rest`, for folders that the host gives with their trailing separator.
Text ConcatPath(TextView prefix, TextView rest);

/// Adds the trailing separator when it is missing; an empty folder stays empty.
Text WithTrailingSeparator(TextView folder);

/// The path with the one separator of its kind throughout.
Text NormalizeSeparators(TextView path);

/// What two spellings of one path have in common: lower case, and '\' throughout. For lookups only.
Text PathKey(TextView path);

}  // namespace orvi
