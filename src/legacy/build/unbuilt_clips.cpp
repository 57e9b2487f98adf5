/*
 * Reports to the host the start and track of each stored clip that was left out, descending from
 * groups through composites to tracks and effects. Nothing is built here; the functions only read
 * the old timeline, apart from the switch of the current engine timeline for time codes.
 */
#include "legacy/build/unbuilt_clips.h"

#include <vector>

#include "base/number_text.h"
#include "engine/clip_insertion.h"
#include "project/track_registry.h"

namespace orvi {

void ReportClipsNotBuilt(OldBuild& build, const ORVI_TRACK& track, std::size_t first) {
    // A `first` at or past the end reports nothing, so a builder that got through the whole track
    // may call this too.
    for (std::size_t index = first; index < track.m_clips.size(); ++index) {
        ReportClipNotBuilt(build.context, track.m_nId, track.m_clips[index].m_cnsStart);
    }
}

void ReportTrackNotBuilt(OldBuild& build, const ORVI_TRACK& track, OldGroup group) {
    ReportClipsNotBuilt(build, track, 0);
    if (group == OldGroup::Video) {
        for (const ORVI_EFFECT& effect : track.m_effects) {
            ReportClipNotBuilt(build.context, track.m_nId, effect.m_cnsStart);
        }
    }
}

void ReportEffectsNotBuilt(OldBuild& build, const ORVI_COMPOSITE& composite) {
    // Holds for the effects up to the next dummy: dummy 7, title, title, dummy 9, title reports
    // two on track 7 and one on 9. Effects before the first dummy go out with kNoTrack.
    auto trackId = static_cast<std::uint32_t>(kNoTrack);
    for (const ORVI_EFFECT& effect : composite.m_effects) {
        if (IsDummyTrack(TrackRoleOf(effect.m_szName))) {
            trackId = ParseUInt(effect.m_szGuid);
        } else {
            ReportClipNotBuilt(build.context, trackId, effect.m_cnsStart);
        }
    }
}

void ReportCompositeNotBuilt(OldBuild& build, const ORVI_COMPOSITE& composite, OldGroup group) {
    for (const ORVI_COMPOSITE& nested : composite.m_composites) {
        ReportCompositeNotBuilt(build, nested, group);
    }
    for (const ORVI_TRACK& track : composite.m_tracks) {
        ReportTrackNotBuilt(build, track, group);
    }
    ReportEffectsNotBuilt(build, composite);
}

void ReportTimecodesNotTaken(OldBuild& build) {
    BuildContext& context = build.context;
    // Set before the reports and not restored, so this belongs after the last timeline is built.
    context.currentTimeline = context.baseTimeline;
    build.titleEffects.ForEachUntaken(
        [&](std::uint32_t trackId, Time start) { ReportClipNotBuilt(context, trackId, start); });
}

void ReportFurtherGroupsNotBuilt(OldBuild& build) {
    const std::vector<ORVI_GROUP>& groups = build.timeline->m_groups;
    // Groups 0 and 1 are the video and the audio group; with two groups or fewer the loop does not
    // run.
    for (std::size_t index = 2; index < groups.size(); ++index) {
        // Nothing says what such a group holds, so the effects of its tracks count as clips too.
        for (const ORVI_COMPOSITE& composite : groups[index].m_composites) {
            ReportCompositeNotBuilt(build, composite, OldGroup::Video);
        }
    }
}

}  // namespace orvi
