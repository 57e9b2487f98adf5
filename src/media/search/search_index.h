// The ways of finding a file without asking the host: its search folders, and the archive beside the file.
//
// The state behind these functions is one table for the whole process, shared by all managers and not locked.
#pragma once

#include <optional>
#include <span>

#include "base/text.h"

namespace orvi {

/// Replaces the index with the visible files under `folders`.
void SetSearchFolders(std::span<const Text> folders);

/// Sets the folder that a project's files are gathered in, and forgets the names given out in the one before.
/// An empty folder turns collecting off.
void SetCollectFolder(TextView folder);

/// True for an indexed file, and for a path that holds the relative name of an indexed folder.
bool IsIndexedMedia(TextView path);

/// The folder that such a file is collected in: below the collect folder, or relative without one. Asking
/// reserves the folder's name; `IsIndexedMedia` does not.
std::optional<Text> FindIndexedMedia(TextView path);

/// The file of that name in an indexed folder whose relative name the path holds; empty when there is none.
Text FindByFileName(TextView path);

/// True when the path has a file name with an extension, and exists.
bool IsValidFile(TextView path);

/// For a missing file that the archive beside it holds, the extracted copy; otherwise the path itself.
Text ResolveZippedMedia(TextView path);

/// Whether the archive beside a file holds an item of its name. Nothing is extracted.
bool ZipHoldsFile(TextView path);

/// Deletes all that was extracted.
void CleanupTempFolders();

}  // namespace orvi
