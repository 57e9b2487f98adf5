// The three kinds of track.
#pragma once

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "timeline/clip.h"
#include "timeline/visit.h"

namespace orvi {

/// What every kind of track has.
struct ORVI_TRACK_EX {
    std::int32_t m_nId = 0;
    std::int32_t m_bValid = 1;
    std::vector<Clip> m_clips;
    /// The place of the TRACK element among its timeline's, for a track that was read; the host is told of a
    /// clip by it. It is never written: a save numbers the tracks afresh.
    std::optional<std::uint32_t> m_storedPlace;
};

struct ORVI_VideoTRACK : ORVI_TRACK_EX {
    static constexpr std::uint32_t kTrackType = 1;
};

struct ORVI_AudioTRACK : ORVI_TRACK_EX {
    static constexpr std::uint32_t kTrackType = 2;

    float m_fGain = 0;
};

struct ORVI_EffectTRACK : ORVI_TRACK_EX {
    static constexpr std::uint32_t kTrackType = 3;
};

using Track = std::variant<ORVI_VideoTRACK, ORVI_AudioTRACK, ORVI_EffectTRACK>;

ORVI_TRACK_EX& CommonPart(Track& track);
const ORVI_TRACK_EX& CommonPart(const Track& track);

/// The number that names the track's kind, in a project and in the engine alike.
std::uint32_t GetTrackType(const Track& track);

/// An empty track of that type; nothing for an unknown type.
std::optional<Track> NewTrack(std::uint32_t trackType);

/// Whether a clip of that kind may lie on a track of that kind.
bool Accepts(const Track& track, const Clip& clip);

}  // namespace orvi
