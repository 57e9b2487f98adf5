// The clips of the audio tracks.
#pragma once

#include "legacy/build/main_clip.h"
#include "legacy/build/old_build.h"

namespace orvi {

/// A clip of the main audio that is no virtual cut. The walk has counted it as progress.
void BuildMainAudioClip(OldBuild& build, const MainClip& main);
/// All clips of a music, voice or paired audio track.
void BuildAudioTrackClips(OldBuild& build, const ORVI_TRACK& track);
/// All clips of audio 1 in the fixed layout.
void BuildLegacyAudioTrackClips(OldBuild& build, const ORVI_TRACK& track);

}  // namespace orvi
