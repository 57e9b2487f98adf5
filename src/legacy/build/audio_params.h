// From the extra data of an old audio or SmartSound clip to its record. A clip without any changes nothing.
#pragma once

#include "engine/engine_clip_info.h"
#include "orvi/engine/user_data.h"
#include "project/old_timeline.h"

namespace orvi {

/// The alias and the speed factor; for an audio record also its direction and its noise reduction.
void AudioUserDataFromParams(const ORVI_CLIP& clip, CEngineClipInfo& record, AudioUserData& userData);

/// The direction alone.
void AudioReverseFromParams(const ORVI_CLIP& clip, CEngineClipInfo& record);

}  // namespace orvi
