#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/clip_insertion.h"
#include "project/old_timeline.h"

namespace orvi {

class TrackTransitions;

/// A clip of the main video or the main audio. Each is stored as two tracks, A and B, whose clips take turns on
/// one engine track.
struct MainClip {
    const ORVI_CLIP& clip;
    const ORVI_TRACK& track;
    const TrackTransitions& transitions;  ///< of `track`
    std::int32_t engineTrack;
    std::size_t index;  ///< in `track`
    bool onTrackA;

    /// A clips go to the even positions, B clips to the odd ones.
    ClipPlace Place() const { return {engineTrack, static_cast<std::int32_t>(2 * index + (onTrackA ? 0 : 1))}; }
};

}  // namespace orvi
