/*
 * Makes the timelines that virtual cuts play long enough for them. For each pending cut it reads
 * the record back from the engine, compares the cut's length with that of its source, and moves
 * the end of the source's last clip if the source is shorter. Several engine calls work on the
 * selected timeline, so the selection is changed on the way and put back by scope objects.
 */
#include "engine/virtual_cut_sources.h"

#include "base/scope_exit.h"
#include "engine/clip_insertion.h"
#include "engine/clip_record.h"
#include "engine/engine_clip_info.h"

namespace orvi {
namespace {

/// Selects the current timeline again when its scope ends.
auto KeepSelection(IKelvoEditEngine& engine) {
    // The selection is read when this is called. The result must be kept in a named variable, or
    // the old timeline is selected again at once.
    return ScopeExit([&engine, selected = engine.GetCurrentTimeline()] { engine.SelectTimeline(selected); });
}

/// Of the selected timeline. Among clips that end together, that of the lowest track.
ClipPlace FindLastEndingClip(IKelvoEditEngine& engine, std::int32_t timeline, std::int32_t trackCount) {
    ClipPlace last;
    Time latestStop = 0;
    for (std::int32_t track = 0; track < trackCount; ++track) {
        const std::int32_t clipCount = engine.GetClipCount(track, timeline);
        Time start = 0;
        Time stop = 0;
        // Only the last clip of a track is asked for its range. As the stop must be strictly
        // later, tracks that end at 80, 100 and 100 give track 1.
        if (clipCount > 0 && Succeeded(engine.GetClipRange(track, clipCount - 1, &start, &stop)) &&
            stop > latestStop) {
            last = {.track = track, .position = clipCount - 1};
            latestStop = stop;
        }
    }
    return last;
}

// Other clip types keep their end.
void MoveEnd(ENGINE_CLIP_INFO& info, Time end) {
    if (info.dwClipType != TYPE_MASTER_VIDEO && info.dwClipType != TYPE_TEMPLATE) {
        return;
    }
    info.cnsTLEnd = end;
    if (info.dwClipType == TYPE_TEMPLATE) {
        info.templ.cnsOutPoint = end;
    }
    if (ENGINE_TRANSITION_INFO* transition = PostTransitionOf(info); transition->FxID != nullptr) {
        transition->cnsTLEnd = end;
    }
}

void LengthenTimeline(BuildContext& context, std::int32_t timeline, Time length) {
    IKelvoEditEngine& engine = context.engine;
    const std::int32_t trackCount = engine.GetTrackCount(timeline);
    // Puts back the timeline of the cut, which the caller's loop needs for its next cut.
    const auto selection = KeepSelection(engine);
    engine.SelectTimeline(timeline);

    const ClipPlace place = FindLastEndingClip(engine, timeline, trackCount);
    CEngineClipInfo record(context.Records());
    // A last clip that is itself a virtual cut is left as it is.
    if (Succeeded(record.ReadFromEngine(engine, place.track, place.position, timeline)) &&
        record.Info().dwClipType != TYPE_VIRTUALCUT) {
        MoveEnd(record.Info(), length);
        UpdateEngineClip(context, record, place);
    }
}

void ExtendSourceOf(BuildContext& context, const PendingClipRecord& pending) {
    CEngineClipInfo cut(context.Records());
    if (Failed(cut.ReadFromEngine(context.engine, pending.track, pending.clip)) ||
        cut.Info().dwClipType != TYPE_VIRTUALCUT) {
        return;
    }
    // A cut without a library object plays timeline -1, which to the engine is the cut's own.
    const auto source = static_cast<std::int32_t>(cut.Info().virtualCut.dwRefTimeline);
    Time length = 0;
    // A source of length 40 under a cut of length 100 has its last clip end at 100; a source of
    // 100 or more stays unchanged.
    if (source >= 0 && Succeeded(context.engine.GetTimelineLength(&length, source)) && length >= 0 &&
        length < LengthOf(cut.Info())) {
        LengthenTimeline(context, source, LengthOf(cut.Info()));
    }
}

}  // namespace

void ExtendVirtualCutSources(BuildContext& context) {
    const auto selection = KeepSelection(context.engine);
    for (const auto& [timeline, cuts] : context.pendingVirtualCuts) {
        context.engine.SelectTimeline(timeline);
        for (const PendingClipRecord& cut : cuts) {
            ExtendSourceOf(context, cut);
        }
    }
}

}  // namespace orvi
