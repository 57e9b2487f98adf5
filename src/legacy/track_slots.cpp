/*
 * Assigns engine tracks to the roles that the builders look up. The fixed layout gets set numbers,
 * while a registry is mapped entry by entry, so that the order of its entries and the project
 * version decide which slot a track takes. A negative slot is free, and a track that finds none
 * free is left out of the table.
 */
#include "legacy/track_slots.h"

#include <algorithm>
#include <span>

#include "legacy/old_versions.h"
#include "project/track_registry.h"

namespace orvi {
namespace {

using SlotRange = std::span<std::int32_t>;

constexpr std::size_t kPiPTracksBefore700 = 6;

/// False when none is free.
template <class Iterator>
bool TakeFirstFree(Iterator begin, Iterator end, std::int32_t track) {
    const Iterator slot = std::find_if(begin, end, [](std::int32_t held) { return held < 0; });
    if (slot != end) {
        *slot = track;
    }
    return slot != end;
}

bool FillUpwards(SlotRange slots, std::int32_t track) {
    return TakeFirstFree(slots.begin(), slots.end(), track);
}

// The reversed iterators make this take the last free slot.
bool FillDownwards(SlotRange slots, std::int32_t track) {
    return TakeFirstFree(slots.rbegin(), slots.rend(), track);
}

/// Those of the picture-in-picture or paired audio slots that a version has.
SlotRange UsedBy(std::int32_t version, SlotRange slots) {
    return version < kVersion700 ? slots.first(kPiPTracksBefore700) : slots;
}

// Before version 601 the first track takes the first slot and the others fill up from the back:
// tracks 3, 9 and 11, met in this order, land in slots 0, 5 and 4.
void MapPiPTrack(TrackSlotTable& slots, std::int32_t track, std::int32_t version) {
    const SlotRange pip = UsedBy(version, slots.pip);
    if (version >= kVersion601 || pip.front() < 0) {
        FillUpwards(pip, track);
    } else {
        FillDownwards(pip, track);
    }
}

// The paired slots come first, and only when they are full does a track become a plain audio
// track. In version 600 six tracks fill the paired slots from 5 down to 0, the seventh takes
// `audio[1]` and the eighth `audio[0]`.
void MapAudioTrack(TrackSlotTable& slots, std::int32_t track, std::int32_t version) {
    const SlotRange paired = UsedBy(version, slots.pairedAudio);
    if (version >= kVersion601) {
        if (!FillUpwards(paired, track)) {
            FillUpwards(slots.audio, track);
        }
    } else if (!FillDownwards(paired, track)) {
        FillDownwards(SlotRange(slots.audio).first(2), track);
    }
}

}  // namespace

// The two arrays are parallel: the sound of a picture track stands at the same index. A track that
// holds no picture slot gets the first sound.
std::int32_t TrackSlotTable::GetPiPAudioTrack(std::int32_t track) const {
    const auto* slot = std::ranges::find(pip, track);
    return slot != pip.end() ? pairedAudio[static_cast<std::size_t>(slot - pip.begin())] : pairedAudio.front();
}

// The search starts at the second slot, so the first audio track does not count as extra.
bool TrackSlotTable::IsExtraAudioTrack(std::int32_t track) const {
    return std::find(audio.begin() + 1, audio.end(), track) != audio.end();
}

bool TrackSlotTable::IsPiPAudioTrack(std::int32_t track) const {
    return std::ranges::find(pairedAudio, track) != pairedAudio.end();
}

TrackSlotTable FixedTrackSlots() {
    TrackSlotTable slots{.mainVideo = 0, .mainAudio = 1, .effect = 2};
    // Title 3 is no track of the layout, only the ID under which time codes are stored.
    std::ranges::copy(std::array{4, 7, 25}, slots.title.begin());
    std::ranges::copy(std::array{5, 6}, slots.audio.begin());
    // The order must match that of the paired sounds below: track 3 goes with 8, 9 with 10, and so
    // on up to 17 with 18. Slots past these six keep their initial value.
    std::ranges::copy(std::array{3, 9, 11, 13, 15, 17}, slots.pip.begin());
    std::ranges::copy(std::array{8, 10, 12, 14, 16, 18}, slots.pairedAudio.begin());
    return slots;
}

TrackSlotTable MapTrackSlots(const TrackRegistry& registry, std::int32_t version) {
    TrackSlotTable slots;
    for (const TrackRegistryEntry& entry : registry.Entries()) {
        const std::int32_t track = entry.m_nEngineIndex;
        switch (entry.m_role) {
            case TrackRole::MainVideoA:
            case TrackRole::MainVideoB:
                // A and B share one engine track slot; if their entries differ, the later one
                // holds.
                slots.mainVideo = track;
                break;
            case TrackRole::MainAudioA:
            case TrackRole::MainAudioB:
                slots.mainAudio = track;
                break;
            case TrackRole::EffectDummy:
                slots.effect = track;
                break;
            case TrackRole::TitleDummy:
                FillUpwards(slots.title, track);
                break;
            case TrackRole::PiP:
                MapPiPTrack(slots, track, version);
                break;
            case TrackRole::Audio:
                MapAudioTrack(slots, track, version);
                break;
            case TrackRole::TemplateDummy:
            case TrackRole::TimecodeDummy:
            case TrackRole::None:
                break;
        }
    }
    return slots;
}

}  // namespace orvi
