#include "manager/build_project.h"

#include <cstddef>
#include <span>
#include <vector>

#include "engine/clip_insertion.h"
#include "engine/export/timeline_export.h"
#include "engine/virtual_cut_sources.h"
#include "legacy/old_project.h"
#include "manager/project_information.h"
#include "media/media_check.h"

namespace orvi {
namespace {

/// Tells the host of the clips that reading left out of the project's timeline `index`, which went into the
/// current engine timeline. They are listed timeline by timeline; those of the timelines after it are returned.
std::span<const LeftOutClip> ReportLeftOutClips(BuildContext& context, std::span<const LeftOutClip> clips,
                                                std::size_t index) {
    for (; !clips.empty() && clips.front().timeline == index; clips = clips.subspan(1)) {
        ReportClipNotBuilt(context, clips.front().track, clips.front().start);
    }
    return clips;
}

void BuildTimelines(BuildContext& context, const std::vector<ORVI_TIMELINE_EX>& timelines) {
    std::span<const LeftOutClip> leftOut = context.media.state.leftOutClips;
    for (std::size_t index = 0; index < timelines.size(); ++index) {
        if (index != 0) {
            context.BeginNextTimeline();
        }
        ExportToEngine(context, timelines[index]);
        leftOut = ReportLeftOutClips(context, leftOut, index);
    }
    context.engine.SelectTimeline(context.baseTimeline);
    ExtendVirtualCutSources(context);
}

}  // namespace

bool BuildProject(BuildContext& context) {
    ProjectState& state = context.media.state;
    CheckMediaFiles(context.media);
    state.traits.loadPhase = LoadPhase::Building;
    if (state.traits.legacyBinary) {
        return false;
    }
    SendProjectInformation(context.engine, context.media.host, state.project.m_info);
    if (context.media.relinker.IsAborted()) {
        return false;
    }
    if (state.traits.HasOldTimelines()) {
        BuildOldProject(context);
    } else {
        BuildTimelines(context, state.project.m_title.m_timelines);
    }
    return true;
}

}  // namespace orvi
