#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/build_context.h"
#include "legacy/build/pending_audio_cuts.h"
#include "legacy/build/pending_title_effects.h"
#include "legacy/track_slots.h"
#include "project/old_timeline.h"

namespace orvi {

/// One build of an old project. Every builder works on `context.currentTimeline`, which is selected.
struct OldBuild {
    BuildContext& context;
    const ORVI_TIMELINE* timeline = nullptr;  ///< that is being built
    const TrackRegistry* registry = nullptr;  ///< of that timeline
    TrackSlotTable slots;
    PendingTitleEffects titleEffects;
    PendingAudioCuts audioCuts;

    IKelvoEditEngine& Engine() const { return context.engine; }
    MediaContext& Media() const { return context.media; }
    const HostLink& Host() const { return context.media.host; }
    const ProjectTraits& Traits() const { return context.media.state.traits; }
    bool HasFixedLayout() const { return !context.media.state.registeredLayout; }
    bool IsAborted() const { return context.media.relinker.IsAborted(); }

    /// `kNoTrack` for an ID that the timeline has not registered.
    std::int32_t GetTrackEngineIndex(std::uint32_t trackId) const;
    /// The same, but `fixedTrack` with the fixed layout.
    std::int32_t EngineTrackOf(std::uint32_t trackId, std::int32_t fixedTrack) const;
    /// The same, but the ID itself with the fixed layout, whose IDs are the places of its tracks.
    std::int32_t TrackNamedBy(std::uint32_t trackId) const;

    /// Remembers a virtual cut that went into the engine: on the main video track for the end of the build, on
    /// the main audio track for the music of the timeline that it plays, elsewhere not at all.
    void NoteVirtualCut(std::int32_t track, std::int32_t sourceTimeline);
};

}  // namespace orvi
