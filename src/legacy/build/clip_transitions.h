#pragma once

#include "engine/engine_clip_info.h"
#include "legacy/build/main_clip.h"
#include "legacy/build/old_build.h"

namespace orvi {

/// Gives a video, template or virtual-cut record the transitions of its track, by the rules of its type. The
/// transition with which a B clip begins goes to the A clip before it, which is in the engine already.
void SetTransitions(OldBuild& build, const MainClip& main, CEngineClipInfo& record);

}  // namespace orvi
