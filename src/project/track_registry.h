// An old timeline tells what its tracks are for by their names alone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <ranges>
#include <vector>

#include "base/load_budget.h"
#include "base/text.h"

namespace orvi {

enum class TrackRole {
    None,
    MainVideoA,     ///< "ORVI_MVIDEO_A_TRACK"
    MainVideoB,     ///< "ORVI_MVIDEO_B_TRACK"
    PiP,            ///< "ORVI_PIP_TRACK"
    MainAudioA,     ///< "ORVI_MAUDIO_A_TRACK"
    MainAudioB,     ///< "ORVI_MAUDIO_B_TRACK"
    Audio,          ///< "ORVI_AUDIO_TRACK"
    TemplateDummy,  ///< "ORVI_TEMPLATE_DUMMY"
    TitleDummy,     ///< "ORVI_TITLE_DUMMY"
    TimecodeDummy,  ///< "ORVI_TIMECODE_DUMMY"
    EffectDummy,    ///< "ORVI_EFFECT_DUMMY"
};

/// The role that the name of a track or an effect stands for; names are compared with case.
TrackRole TrackRoleOf(TextView name);

/// True for the tracks that are stored as an effect, with the track ID in place of its GUID.
bool IsDummyTrack(TrackRole role);

struct TrackRegistryEntry {
    std::int32_t m_nEngineIndex = -1;  ///< until the engine has the track
    std::uint32_t m_nTrackId = 0;
    std::int32_t m_nKind = -1;  ///< the engine's track type: 1 video, 2 audio, 3 effect, -1 none
    TrackRole m_role = TrackRole::None;
};

/// The tracks of one old timeline, in the order they were read.
class TrackRegistry {
public:
    /// Does nothing for an ID that is registered already. The entry is paid for from `budget`.
    void RegisterTrack(TextView name, std::uint32_t trackId, LoadBudget& budget);

    const std::vector<TrackRegistryEntry>& Entries() const { return m_entries; }

    /// Null for an ID that is not registered.
    const TrackRegistryEntry* Find(std::uint32_t trackId) const;
    /// -1 for an ID that is not registered, or for a track that has no engine index yet.
    std::int32_t EngineIndexOf(std::uint32_t trackId) const;

    /// Gives each track its rank in the order of the IDs as its engine index: the engine's tracks are added in
    /// that order. The IDs of a timeline need not count from 0, nor leave no gaps.
    void NumberInIdOrder();
    /// Gives each track whose ID is below `places` that ID as its engine index, and the others none: the IDs of
    /// a fixed layout are the places of its tracks.
    void NumberById(std::uint32_t places);

    /// The tracks in the order of their IDs.
    auto InIdOrder() const;

private:
    template <class Registry>
    static auto InIdOrderOf(Registry& registry) {
        return std::views::values(registry.m_positionById) |
               std::views::transform(
                   [&registry](std::size_t position) -> auto& { return registry.m_entries[position]; });
    }

    std::vector<TrackRegistryEntry> m_entries;
    std::map<std::uint32_t, std::size_t> m_positionById;
};

inline auto TrackRegistry::InIdOrder() const {
    return InIdOrderOf(*this);
}

}  // namespace orvi
