// A binary project is loaded in two steps. Either throws `ResultError(E_FAIL)` on a file error.
#pragma once

#include "engine/build_context.h"
#include "legacy/binary/work_folder.h"
#include "media/media_context.h"

namespace orvi {

/// Reports the project's information, turns its library into media sources, and sets its storyboard aside in
/// the folder that it returns.
WorkFolder SplitLegacyProject(MediaContext& context, TextView path);

/// Checks the media and builds the storyboard into the selected engine timeline.
void ImportLegacyStoryboardFile(BuildContext& context, const WorkFolder& folder);

}  // namespace orvi
