// The passes of the converts over the files that old timelines refer to.
#pragma once

#include "media/media_context.h"

namespace orvi {

/// Packed: hands every file to the host. Otherwise moves every path to the base folder.
void UpgradeOldTimelines(MediaContext& context);

/// Asks the host for the missing files of templates and slide shows.
void ConvertLegacyTimelines(MediaContext& context);

/// The one, then the other.
void UpgradeOldProject(MediaContext& context);

}  // namespace orvi
