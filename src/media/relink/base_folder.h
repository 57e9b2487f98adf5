// Where a file lies once its project has moved to the base folder.
#pragma once

#include "base/text.h"
#include "media/media_context.h"

namespace orvi {

/// The base folder, followed by the path as it is stored.
Text UnderBaseFolder(const MediaContext& context, TextView storedPath);

/// The folder that files with this pack sub-folder lie in; the base folder itself for none.
Text PackSubFolder(const MediaContext& context, TextView subFolder);

/// The file of the same name in the base folder, or in its sub-folder.
Text InBaseFolder(const MediaContext& context, TextView path, TextView subFolder = {});

/// For a path that a package stores relative to itself. A full one was never packed, or packed by a host that
/// named no new path: it becomes the file of its name in the base folder, and stays when there is none.
Text UnpackedPath(const MediaContext& context, TextView storedPath);

}  // namespace orvi
