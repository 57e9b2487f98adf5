#include "manager/build_project.h"

#include <vector>

#include "engine/export/timeline_export.h"
#include "engine/virtual_cut_sources.h"
#include "legacy/old_project.h"
#include "manager/project_information.h"
#include "media/media_check.h"

namespace orvi {
namespace {

void BuildTimelines(BuildContext& context, const std::vector<ORVI_TIMELINE_EX>& timelines) {
    for (const ORVI_TIMELINE_EX& timeline : timelines) {
        if (&timeline != &timelines.front()) {
            context.BeginNextTimeline();
        }
        ExportToEngine(context, timeline);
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
