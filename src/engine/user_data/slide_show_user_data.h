// The user data of a QPL template, which is a slide show: a block of extra data for each slide, and a last one
// for the script.
#pragma once

#include <span>
#include <vector>

#include "engine/engine_clip_info.h"
#include "media/media_context.h"
#include "timeline/extra_data.h"

namespace orvi {

/// Also makes the images that the slides lack. `extraData` is not empty.
void FillSlideShow(MediaContext& media, std::span<const ORVI_CLIP_EXTRA_DATA_EX> extraData,
                   CEngineClipInfo& record);

/// Takes as much as the record's block holds, whatever its counts say.
std::vector<ORVI_CLIP_EXTRA_DATA_EX> CaptureSlideShow(const ENGINE_CLIP_INFO& info, NamePool& names);

}  // namespace orvi
