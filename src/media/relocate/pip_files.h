// The files that the picture-in-picture buffer of a video clip names.
#pragma once

#include "base/text.h"
#include "media/media_context.h"
#include "timeline/clip.h"

namespace orvi {

/// Moves them to the base folder; the frames of a motion picture lie in the pack sub-folder of its medium.
void RelocatePiPFiles(MediaContext& context, ORVI_CLIP_Video& clip, TextView subFolder);

/// Hands them to the host.
void CollectPiPFiles(MediaContext& context, ORVI_CLIP_Video& clip);

}  // namespace orvi
