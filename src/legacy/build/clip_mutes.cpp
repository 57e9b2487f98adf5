/*
 * Finds the audio track that belongs to a picture, either by its place in the main A/B pair or by
 * the engine track that the registry gives for its ID. Both searches may end in null, which
 * `IsAudioMuted` accepts, so a caller can pass their result on unchecked.
 */
#include "legacy/build/clip_mutes.h"

#include <algorithm>

#include "legacy/build/groups.h"
#include "legacy/track_slots.h"
#include "project/track_registry.h"

namespace orvi {

const ORVI_TRACK* FindMainAudioTrack(const ORVI_TIMELINE& timeline, bool trackA) {
    const Composites audio = AudioCompositesOf(timeline);
    if (audio.empty() || audio.front().m_composites.empty()) {
        return nullptr;
    }
    const std::vector<ORVI_TRACK>& pair = audio.front().m_composites.front().m_tracks;
    const std::size_t index = trackA ? 0 : 1;
    return index < pair.size() ? &pair[index] : nullptr;
}

const ORVI_TRACK* FindPairedAudioTrack(const ORVI_TIMELINE& timeline, const TrackRegistry& registry,
                                       std::int32_t engineTrack) {
    const Composites audio = AudioCompositesOf(timeline);
    // Without the test for `kNoTrack`, a stored track for which the registry gives that same value
    // would count as a match.
    if (audio.empty() || engineTrack == kNoTrack) {
        return nullptr;
    }
    const std::vector<ORVI_TRACK>& tracks = audio.front().m_tracks;
    const auto found = std::ranges::find_if(
        tracks, [&](const ORVI_TRACK& track) { return registry.EngineIndexOf(track.m_nId) == engineTrack; });
    return found != tracks.end() ? &*found : nullptr;
}

bool IsAudioMuted(const ORVI_TRACK* track, std::size_t clip) {
    // The order matters: the track and the index are checked before the clip is read.
    return track == nullptr || clip >= track->m_clips.size() || track->m_clips[clip].m_bMute;
}

}  // namespace orvi
