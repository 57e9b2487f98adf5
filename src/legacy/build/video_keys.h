// From stored parameters to a video record and its user data. Of two parameters with one name the last wins.
#pragma once

#include "legacy/build/video_medium.h"

namespace orvi {

/// Of a clip of the main video.
void VideoUserDataFromParams(const MediaContext& media, VideoRecord& video,
                             const ORVI_CLIP_EXTRA_DATA& extraData);
void PiPUserDataFromParams(const MediaContext& media, VideoRecord& video,
                           const ORVI_CLIP_EXTRA_DATA& extraData);

/// The script, the shadow and the motion of a picture-in-picture clip, which are stored as a transition.
void PiPPlacementFromParams(const MediaContext& media, VideoRecord& video, const ORVI_TRANSITION& placement);

}  // namespace orvi
