#pragma once

#include "engine/build_context.h"
#include "engine/engine_clip_info.h"
#include "orvi/engine/user_data.h"
#include "timeline/clip.h"

namespace orvi {

/// Chooses the file that a photo clip plays: its own, a corrected copy, or a frame of its reference video.
/// `userData` is the record's, and filled.
void PrepareStillImage(BuildContext& context, const ORVI_CLIP_Video& clip, CEngineClipInfo& record,
                       VideoUserData& userData);

}  // namespace orvi
