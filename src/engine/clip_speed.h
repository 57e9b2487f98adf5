// A clip's speed: the ratio of its media range to its length. Only video and audio records have one.
#pragma once

#include "engine/build_context.h"
#include "engine/engine_clip_info.h"

namespace orvi {

/// Works out a speed factor of 0, which stands for an unknown one, from the record's ranges.
void FillSpeedFactor(ENGINE_CLIP_INFO& info);

/// Turns the speed factor of the user data into a time-warp component, unless the clip has one already.
void ApplyClipSpeed(BuildContext& context, CEngineClipInfo& record);

/// For old projects: moves the out point so that the speed lies between 1/2 and 2, or with `wide` between
/// 1/10 and 10.
void LimitClipSpeedRatio(ENGINE_CLIP_INFO& info, bool wide);

/// For old projects: ends the media range with the file, and makes the whole file a video's scene.
void ClampClipToMediaLength(BuildContext& context, ENGINE_CLIP_INFO& info);

}  // namespace orvi
