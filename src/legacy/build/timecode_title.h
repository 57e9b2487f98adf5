#pragma once

#include "legacy/build/video_medium.h"

namespace orvi {

/// Lays the pending time-code title that starts with a clip of the main video over it.
void ApplyTimecodeTitle(OldBuild& build, VideoRecord& video);

}  // namespace orvi
