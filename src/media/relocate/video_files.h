// The files of a video clip, apart from the masks of its transitions.
#pragma once

#include "media/media_context.h"
#include "timeline/clip.h"

namespace orvi {

/// Relocates the medium, the reference video, the picture-in-picture files and the files that the user data
/// name.
void RelocateVideoFiles(MediaContext& context, ORVI_CLIP_Video& clip);

void RelocateLutPath(MediaContext& context, ORVI_CLIP_Video& clip);

/// Clears what no longer holds in the user data. True when the clip is stereoscopic afterwards.
bool ValidateVideoUserData(MediaContext& context, ORVI_CLIP_Video& clip);

}  // namespace orvi
