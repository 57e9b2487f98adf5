/*
 * Turns track names into roles and engine track types, and records the tracks of a timeline under
 * their IDs. The entries stay in the order they were read, while a map from ID to position gives
 * lookup and ID order. Registration leaves the engine index at -1; one of the two numbering
 * methods fills it in later, and EngineIndexOf reads it.
 */
#include "project/track_registry.h"

#include <ranges>
#include <utility>

namespace orvi {
namespace {

// Serves both as the kind of an unknown name and as a missing engine index.
constexpr std::int32_t kNoTrack = -1;
constexpr std::int32_t kVideoTrack = 1;
constexpr std::int32_t kAudioTrack = 2;
constexpr std::int32_t kEffectTrack = 3;

struct TrackName {
    TextView name;
    TrackRole role;
    std::int32_t kind;
};

constexpr TrackName kTrackNames[] = {
    {u"ORVI_MVIDEO_A_TRACK", TrackRole::MainVideoA, kVideoTrack},
    {u"ORVI_MVIDEO_B_TRACK", TrackRole::MainVideoB, kVideoTrack},
    {u"ORVI_PIP_TRACK", TrackRole::PiP, kVideoTrack},
    {u"ORVI_MAUDIO_A_TRACK", TrackRole::MainAudioA, kAudioTrack},
    {u"ORVI_MAUDIO_B_TRACK", TrackRole::MainAudioB, kAudioTrack},
    {u"ORVI_AUDIO_TRACK", TrackRole::Audio, kAudioTrack},
    {u"ORVI_TEMPLATE_DUMMY", TrackRole::TemplateDummy, kVideoTrack},
    {u"ORVI_TITLE_DUMMY", TrackRole::TitleDummy, kVideoTrack},
    {u"ORVI_TIMECODE_DUMMY", TrackRole::TimecodeDummy, kVideoTrack},
    {u"ORVI_EFFECT_DUMMY", TrackRole::EffectDummy, kEffectTrack},
};

TrackName LookUp(TextView name) {
    for (const TrackName& known : kTrackNames) {
        if (known.name == name) {
            return known;
        }
    }
    // An unknown name is no error: its track is still registered, with no role and kind -1.
    return {name, TrackRole::None, kNoTrack};
}

}  // namespace

TrackRole TrackRoleOf(TextView name) {
    return LookUp(name).role;
}

bool IsDummyTrack(TrackRole role) {
    return role == TrackRole::TemplateDummy || role == TrackRole::TitleDummy ||
           role == TrackRole::TimecodeDummy || role == TrackRole::EffectDummy;
}

void TrackRegistry::RegisterTrack(TextView name, std::uint32_t trackId, LoadBudget& budget) {
    // The first registration of an ID wins, so a repeat changes neither its role nor its kind and
    // costs no budget.
    if (Find(trackId) != nullptr) {
        return;
    }
    // A node of the map holds its pair and four pointers' worth.
    constexpr std::size_t kPositionBytes = sizeof(std::pair<std::uint32_t, std::size_t>) + 4 * sizeof(void*);
    ReserveWithin(budget, "TRACK", m_entries, 1);
    const LoadBudget::ElementScope building(&budget, "TRACK");
    budget.Take(kPositionBytes);
    const TrackName known = LookUp(name);
    m_entries.push_back({.m_nTrackId = trackId, .m_nKind = known.kind, .m_role = known.role});
    // A position stays valid when the vector reallocates, which a pointer to the entry would not.
    m_positionById.emplace(trackId, m_entries.size() - 1);
}

const TrackRegistryEntry* TrackRegistry::Find(std::uint32_t trackId) const {
    const auto found = m_positionById.find(trackId);
    return found != m_positionById.end() ? &m_entries[found->second] : nullptr;
}

std::int32_t TrackRegistry::EngineIndexOf(std::uint32_t trackId) const {
    const TrackRegistryEntry* entry = Find(trackId);
    return entry != nullptr ? entry->m_nEngineIndex : kNoTrack;
}

void TrackRegistry::NumberInIdOrder() {
    std::int32_t rank = 0;
    // The map iterates by ascending ID whatever the reading order: IDs 7, 3 and 12 get the indices
    // 1, 0 and 2.
    for (TrackRegistryEntry& entry : InIdOrderOf(*this)) {
        entry.m_nEngineIndex = rank++;
    }
}

void TrackRegistry::NumberById(std::uint32_t places) {
    for (TrackRegistryEntry& entry : m_entries) {
        // With 4 places, ID 2 gets index 2 and ID 7 gets -1, even if it had an index before.
        entry.m_nEngineIndex =
            entry.m_nTrackId < places ? static_cast<std::int32_t>(entry.m_nTrackId) : kNoTrack;
    }
}

}  // namespace orvi
