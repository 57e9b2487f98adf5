// The video, photo and colour clips.
#pragma once

#include "legacy/build/main_clip.h"
#include "legacy/build/old_build.h"

namespace orvi {

/// A clip of the main video that is neither a template nor a virtual cut. The walk has counted it as progress.
void BuildVideoClip(OldBuild& build, const MainClip& main);

/// All clips of a picture-in-picture track, and then its effects as particles. Throws
/// `ResultError(E_INVALIDARG)` for a clip without the transition that holds its placement.
void BuildPiPTrack(OldBuild& build, const ORVI_TRACK& track);

}  // namespace orvi
