#include "legacy/build/clip_mutes.h"

#include <algorithm>

#include "legacy/build/groups.h"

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

const ORVI_TRACK* FindPairedAudioTrack(const ORVI_TIMELINE& timeline, std::int32_t trackId) {
    const Composites audio = AudioCompositesOf(timeline);
    if (audio.empty()) {
        return nullptr;
    }
    const std::vector<ORVI_TRACK>& tracks = audio.front().m_tracks;
    const auto found = std::ranges::find(tracks, static_cast<std::uint32_t>(trackId), &ORVI_TRACK::m_nId);
    return found != tracks.end() ? &*found : nullptr;
}

bool IsAudioMuted(const ORVI_TRACK* track, std::size_t clip) {
    return track == nullptr || clip >= track->m_clips.size() || track->m_clips[clip].m_bMute;
}

}  // namespace orvi
