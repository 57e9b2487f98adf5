#pragma once

#include "engine/engine_clip_info.h"
#include "media/media_context.h"

namespace orvi {

/// Turns the angle of a video record into picture-in-picture parameters that keep the picture's fit to the
/// frame. Without the picture-in-picture host the record keeps its angle.
void ApplyVideoRotation(MediaContext& media, CEngineClipInfo& record, AspectRatio mediaAspect);

}  // namespace orvi
