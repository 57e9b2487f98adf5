// The passes of the converts over the files that current timelines refer to. Each walks every timeline of the
// title. The engine may be null; it is only asked for new render cache files.
#pragma once

#include "media/media_context.h"

namespace orvi {

struct IKelvoEditEngine;

/// Packed: hands every file to the host. Otherwise moves every path to the base folder.
void RelocateTimelineFiles(MediaContext& context, IKelvoEditEngine* engine);

/// Moves every path to the base folder and checks it there; the host hears of each clip.
void FixUpTimelinesAfterLoad(MediaContext& context, IKelvoEditEngine* engine);

/// Checks every path where it is, then tells the host whether a clip is stereoscopic.
void ValidateAllTimelines(MediaContext& context);

}  // namespace orvi
