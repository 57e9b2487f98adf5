// The file that an old clip remembers in its user data: its medium, or the prepared copy of a still image.
#pragma once

#include "media/media_context.h"
#include "project/old_timeline.h"

namespace orvi {

/// Packed: hands the file over with `code`, and gives an empty path when the host declines. Otherwise gives the
/// file of that name in the base folder.
Text NewPathOf(MediaContext& context, HostCallbackCode code, TextView path);

// A clip without a media source stays as it is.
void UpgradeVideoClip(MediaContext& context, ORVI_CLIP& clip);
void UpgradePiPClip(MediaContext& context, ORVI_CLIP& clip);

}  // namespace orvi
