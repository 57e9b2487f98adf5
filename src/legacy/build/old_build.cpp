/*
 * Turns stored track IDs into engine tracks and records virtual cuts for later steps. With the
 * registered layout the registry answers; with the fixed one the caller's track or the ID itself
 * does.
 */
#include "legacy/build/old_build.h"

namespace orvi {

std::int32_t OldBuild::GetTrackEngineIndex(std::uint32_t trackId) const {
    return registry->EngineIndexOf(trackId);
}

std::int32_t OldBuild::EngineTrackOf(std::uint32_t trackId, std::int32_t fixedTrack) const {
    return HasFixedLayout() ? fixedTrack : GetTrackEngineIndex(trackId);
}

std::int32_t OldBuild::TrackNamedBy(std::uint32_t trackId) const {
    return EngineTrackOf(trackId, static_cast<std::int32_t>(trackId));
}

void OldBuild::NoteVirtualCut(std::int32_t track, std::int32_t sourceTimeline) {
    const std::int32_t count = Engine().GetClipCount(track, kCurrentTimeline);
    if (count <= 0) {
        return;
    }
    // The track's last clip is recorded, index 2 of 3, so the call belongs directly behind the
    // insertion.
    const PendingClipRecord cut{context.currentTimeline, sourceTimeline, track, count - 1};
    if (track == slots.mainVideo) {
        context.pendingVirtualCuts[cut.timeline].push_back(cut);
    } else if (track == slots.mainAudio && cut.timeline == context.baseTimeline && !HasFixedLayout()) {
        audioCuts.Add(cut);
    }
}

}  // namespace orvi
