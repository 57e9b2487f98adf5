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
    std::size_t index;     ///< in `track`, as stored
    std::size_t rank;      ///< in `track`, in time order
    std::size_t position;  ///< on the engine track
    bool onTrackA;
    /// False for a clip of the longer track that has no clip of the other one to take turns with.
    bool paired;
    /// For the main video: the clip of the main audio of the same rank in time on the same side, whose mute
    /// limits the video's speed (its place on the engine track, where the rolls do not pair alike, may differ).
    /// Null when there is none.
    const ORVI_CLIP* sound;

    ClipPlace Place() const { return {engineTrack, static_cast<std::int32_t>(position)}; }
    /// A sound that is not there counts as muted.
    bool IsSoundMuted() const { return sound == nullptr || sound->m_bMute; }
};

}  // namespace orvi
