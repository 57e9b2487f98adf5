// Which engine track plays which role in a project older than version 800.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace orvi {

class TrackRegistry;

/// In place of an engine track: there is none.
inline constexpr std::int32_t kNoTrack = -1;

/// Engine track indices by role. The arrays count from 0, so `audio[0]` is "audio 1".
struct TrackSlotTable {
    template <std::size_t Count>
    struct Slots : std::array<std::int32_t, Count> {
        constexpr Slots() : std::array<std::int32_t, Count>() { this->fill(kNoTrack); }
    };

    std::int32_t mainVideo = kNoTrack;
    std::int32_t mainAudio = kNoTrack;
    std::int32_t effect = kNoTrack;
    Slots<3> title;
    Slots<4> audio;
    Slots<9> pip;
    Slots<9> pairedAudio;  ///< the sound of the picture-in-picture track of the same number

    /// The paired audio of a picture-in-picture track; that of the first for any other track.
    std::int32_t GetPiPAudioTrack(std::int32_t track) const;
    /// True for audio 2 to 4.
    bool IsExtraAudioTrack(std::int32_t track) const;
    bool IsPiPAudioTrack(std::int32_t track) const;
};

/// The roles of the tracks of the fixed layout.
TrackSlotTable FixedTrackSlots();
/// The roles of registered tracks, which the engine has already. Versions list their tracks in different
/// orders.
TrackSlotTable MapTrackSlots(const TrackRegistry& registry, std::int32_t version);

}  // namespace orvi
