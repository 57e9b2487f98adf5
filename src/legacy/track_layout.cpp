#include "legacy/track_layout.h"

#include <iterator>

#include "engine/build_context.h"
#include "legacy/old_versions.h"

namespace orvi {
namespace {

using enum EngineTrackType;

constexpr EngineTrackType kFixedLayout[] = {
    Video, Audio, Effect,                // main video and audio, effects
    Video, Video, Audio,  Audio, Video,  // PiP 1, title 1, audio 1 and 2, title 2
    Audio,                               // the sound of PiP 1
    Video, Audio, Video,  Audio, Video, Audio, Video, Audio, Video, Audio,  // PiP 2 to 6, each with its sound
    Video,                                                                  // spare
};

// The picture-in-picture tracks after the first. Each is followed by its sound.
constexpr std::int32_t kFurtherPiPTracks = 5;
constexpr std::int32_t kFurtherPiPTracksOf700 = 8;

bool IsEmpty(BuildContext& context, std::int32_t track) {
    return context.engine.GetClipCount(track, context.currentTimeline) == 0;
}

bool RemoveIfEmpty(BuildContext& context, std::int32_t track) {
    if (track < 0 || !IsEmpty(context, track)) {
        return false;
    }
    context.engine.RemoveTrack(track);
    return true;
}

/// Puts an audio track before the first title track, as the sound of a new video track.
void PairWithNewVideoTrack(IKelvoEditEngine& engine, TrackSlotTable& slots, std::int32_t track) {
    std::int32_t& title = slots.title.front();
    if (track == kNoTrack || title == kNoTrack) {
        return;
    }
    engine.MoveTrack(track, title);
    engine.AddTrack(Video, title);
    title += 2;
    slots.audio[1] += 2;
}

/// Only version 700 has audio 3 and 4.
void FixExtraAudioTracks(BuildContext& context, TrackSlotTable& slots) {
    std::int32_t& third = slots.audio[2];
    std::int32_t& fourth = slots.audio[3];
    if (RemoveIfEmpty(context, third)) {
        third = kNoTrack;
        fourth -= fourth != kNoTrack ? 1 : 0;
    }
    if (RemoveIfEmpty(context, fourth)) {
        fourth = kNoTrack;
    }
    PairWithNewVideoTrack(context.engine, slots, third);
    fourth += third != kNoTrack && fourth != kNoTrack ? 1 : 0;
    PairWithNewVideoTrack(context.engine, slots, fourth);
}

/// Up to version 600 the sound of the first picture-in-picture track, and all further ones with theirs, come
/// last. Moves them before the first title track, and gives the place of the second picture-in-picture track.
std::int32_t GatherPiPTracks(IKelvoEditEngine& engine, const TrackSlotTable& slots) {
    const std::int32_t from = slots.GetPiPAudioTrack(0);
    const std::int32_t to = slots.title.front();
    if (from == kNoTrack || to == kNoTrack) {
        return kNoTrack;
    }
    // They keep their order, or each picture would be followed by the sound of another.
    for (std::int32_t offset = 0; offset <= 2 * kFurtherPiPTracks; ++offset) {
        engine.MoveTrack(from + offset, to + offset);
    }
    return to + 1;
}

void RemoveEmptyPairs(BuildContext& context, std::int32_t track, std::int32_t count) {
    if (track == kNoTrack) {
        return;
    }
    for (std::int32_t pair = 0; pair < count; ++pair) {
        if (IsEmpty(context, track) && IsEmpty(context, track + 1)) {
            context.engine.RemoveTrack(track);
            context.engine.RemoveTrack(track);
        } else {
            track += 2;
        }
    }
}

}  // namespace

TrackSlotTable CreateLegacyTrackLayout(BuildContext& context) {
    for (const EngineTrackType type : kFixedLayout) {
        context.engine.AddTrack(type, kAppend);
    }
    context.media.state.traits.fixedLayoutBuilt = true;
    return FixedTrackSlots();
}

void AddRegisteredTracks(BuildContext& context, TrackRegistry& registry) {
    registry.NumberInIdOrder();
    for (const TrackRegistryEntry& entry : registry.InIdOrder()) {
        context.AppendTrack(static_cast<EngineTrackType>(entry.m_nKind));
    }
}

void AddStoredFixedTracks(BuildContext& context, TrackRegistry& registry) {
    constexpr auto kPlaces = static_cast<std::uint32_t>(std::size(kFixedLayout));
    registry.NumberById(kPlaces);
    std::uint32_t place = 0;
    for (const TrackRegistryEntry& entry : registry.InIdOrder()) {
        if (entry.m_nTrackId >= kPlaces) {
            break;
        }
        // A place before a stored track gets the layout's own, or the track would play another's role.
        for (; place < entry.m_nTrackId; ++place) {
            context.AppendTrack(kFixedLayout[place]);
        }
        context.AppendTrack(static_cast<EngineTrackType>(entry.m_nKind));
        ++place;
    }
}

void FixLegacyTracks(BuildContext& context, TrackSlotTable& slots) {
    const ProjectTraits& traits = context.media.state.traits;
    if (traits.version == kVersion700) {
        FixExtraAudioTracks(context, slots);
        RemoveEmptyPairs(context, slots.pip[1], kFurtherPiPTracksOf700);
    } else if (traits.version == kVersion601) {
        RemoveEmptyPairs(context, slots.pip[1], kFurtherPiPTracks);
    } else if (traits.version < kVersion601) {
        RemoveEmptyPairs(context, GatherPiPTracks(context.engine, slots), kFurtherPiPTracks);
    }
    // The last track stands for the time codes, which have gone into the clips that they belong to.
    if (const std::int32_t count = context.engine.GetTrackCount(context.currentTimeline);
        count > 0 && traits.since0300) {
        RemoveIfEmpty(context, count - 1);
    }
}

}  // namespace orvi
