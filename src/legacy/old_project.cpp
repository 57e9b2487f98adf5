#include "legacy/old_project.h"

#include "engine/template_3d_clip.h"
#include "engine/virtual_cut_sources.h"
#include "legacy/build/unbuilt_clips.h"
#include "legacy/build/walkers.h"
#include "legacy/track_layout.h"

namespace orvi {
namespace {

void AddTimeline(OldBuild& build, TrackRegistry& registry, bool isFirst) {
    if (!isFirst) {
        build.context.BeginNextTimeline();
    }
    build.registry = &registry;
    if (!build.HasFixedLayout()) {
        AddRegisteredTracks(build.context, registry);
        build.slots = MapTrackSlots(registry, build.Traits().version);
    } else if (!isFirst) {
        // It has only the tracks that it stores, but they play the roles of the fixed layout.
        AddStoredFixedTracks(build.context, registry);
    }
}

void Add3DTemplateClips(OldBuild& build) {
    for (const ORVI_3DTEMPLATE_CLIP& clip : build.timeline->m_3dTemplateClips) {
        Add3DTemplateClip(build.Engine(), clip);
    }
}

}  // namespace

void BuildOldProject(BuildContext& context) {
    ProjectState& state = context.media.state;
    OldBuild build{context};
    if (build.HasFixedLayout()) {
        build.slots = CreateLegacyTrackLayout(context);
    }

    const std::vector<ORVI_TIMELINE>& timelines = state.project.m_title.m_oldTimelines;
    for (std::size_t index = 0; index < timelines.size(); ++index) {
        const bool isFirst = index == 0;
        build.timeline = &timelines[index];
        AddTimeline(build, state.registries.at(index), isFirst);
        if (!build.HasFixedLayout()) {
            WalkRegisteredTimeline(build, /*withTimecodes=*/isFirst && !context.importMode);
        } else if (!WalkFixedLayoutTimeline(build)) {
            return;
        }
        if (isFirst) {
            FixLegacyTracks(context, build.slots);
        }
        if (!build.HasFixedLayout()) {
            Add3DTemplateClips(build);
        }
    }
    context.engine.SelectTimeline(context.baseTimeline);
    // A clip of any timeline may take a time code, so only now is it known which none took.
    ReportTimecodesNotTaken(build);
    ExtendVirtualCutSources(context);
}

}  // namespace orvi
