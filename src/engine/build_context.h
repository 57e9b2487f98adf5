#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "base/load_budget.h"
#include "engine/engine_clip_info.h"
#include "engine/relation_list.h"
#include "media/media_context.h"
#include "orvi/engine/edit_engine.h"
#include "orvi/manager.h"

namespace orvi {

/// How clips are built. The options last from one load to the next.
struct LoadOptions {
    bool snapToFrames = false;
    bool wholeFrames = false;  ///< in and out points go to whole frames instead of tenths
    std::uint32_t frameRateCode = FrameRate_29_97;
    bool converted = false;  ///< a convert has dealt with the missing media, so their clips are not marked
};

/// A virtual cut that went into the engine.
struct PendingClipRecord {
    std::int32_t timeline = 0;
    std::int32_t sourceTimeline = 0;  ///< the one that it plays
    std::int32_t track = 0;
    std::int32_t clip = 0;
};

/// By the engine timeline that the cuts lie in.
using PendingVirtualCutMap = std::map<std::int32_t, std::vector<PendingClipRecord>>;

/// About what an engine keeps of an empty track and of an empty timeline, which a load pays for each that it
/// asks for: a file stores either in a few bytes.
inline constexpr std::size_t kEngineTrackBytes = 512;
inline constexpr std::size_t kEngineTimelineBytes = 1024;

/// One build of a project into the engine: what it draws on, and what it notes on the way.
struct BuildContext {
    IKelvoEditEngine& engine;
    MediaContext& media;
    const LoadOptions& options;
    bool importMode = false;        ///< the project goes into an existing timeline
    std::int32_t baseTimeline = 0;  ///< the engine timeline that gets the project's first timeline

    std::int32_t currentTimeline = baseTimeline;
    PendingVirtualCutMap pendingVirtualCuts;
    RelationListFixer relations;
    /// The one that reading the project drew on first.
    LoadBudget& budget = media.state.budget;

    /// Adds an engine timeline for the project's next one, and selects it; paid for from the budget.
    void BeginNextTimeline();
    /// Adds an engine track of `type` after the last one of the current timeline; paid for from the budget.
    void AppendTrack(EngineTrackType type);

    ClassFactories& Classes() const { return media.modules.Classes(); }
    /// For the records that go to the engine.
    RecordOrigin Records() { return {Classes(), budget}; }
    const MediaLibrary& Library() const { return media.state.project.m_library; }
    bool HasLipSync() const { return media.state.project.m_info.bEnableLipsSync != 0; }

    /// Counts a step of the progress that the host may ask for.
    void CountProgress() const { ++media.state.counters.progress; }
};

}  // namespace orvi
