// The clips that play no medium of their own.
#pragma once

#include "legacy/build/main_clip.h"
#include "legacy/build/old_build.h"

namespace orvi {

// The walk has counted these two as progress, and announced them to the host.
void BuildTemplateClip(OldBuild& build, const MainClip& main);
void BuildVirtualCutClip(OldBuild& build, const MainClip& main);

// One clip for each effect of the composite.
void BuildTitleTrack(OldBuild& build, const ORVI_COMPOSITE& composite);
void BuildEffectTrack(OldBuild& build, const ORVI_COMPOSITE& composite);

}  // namespace orvi
