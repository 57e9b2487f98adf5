/*
 * Builds projects from the engine's timelines or the host's media sources, and writes project and
 * keyframe files. A capture clears the old project with `BeginProject`, imports timelines through
 * a `CaptureContext` and reports through `ResultOf` whether content was lost. `NewProject` and
 * `NewLegacyProject` finish with `EndProject`, which starts the document, while
 * `SaveKeyframeSetting` goes straight to its own file. `SaveProjectFile` captures nothing and
 * writes the state as it stands.
 */
#include "manager/save.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/import/timeline_import.h"
#include "manager/engine_scopes.h"
#include "manager/project_information.h"
#include "media/library_fill.h"
#include "media/search/search_index.h"
#include "project/document_writer.h"

namespace orvi {
namespace {

void BeginProject(ProjectState& state, ProjectType type) {
    // Without a document, a capture that fails half-way cannot be saved over a whole project.
    state.document.reset();
    state.project.FreeProjectData();
    state.traits.ForgetPackedDocument();
    state.traits.projectType = type;
}

void EndProject(Workspace& work) {
    // `savedPath` is the path that `SaveProjectFile` was last given, even if that write failed.
    SetNewProjectInfo(work.state, work.engine, work.savedPath);
    StartDocument(work.state);
}

void ImportEngineTimeline(CaptureContext& capture) {
    std::vector<ORVI_TIMELINE_EX>& timelines = capture.media.state.project.m_title.m_timelines;
    ORVI_TIMELINE_EX timeline = ImportFromEngine(capture);
    // The id is the place in the project's list, not the engine's index: if timeline 2 is selected
    // and its cuts play timeline 5, they get ids 0 and 1.
    timeline.m_nId = static_cast<decltype(timeline.m_nId)>(timelines.size());
    timelines.push_back(std::move(timeline));
}

/// Captures the selected timeline and those that its virtual cuts play, and gives their engine indices.
std::vector<std::int32_t> CaptureTimelines(CaptureContext& capture, std::int32_t selected) {
    std::vector<std::int32_t> captured{selected};
    ImportEngineTimeline(capture);
    const std::vector<VirtualCutMapEntry>& cuts = capture.Library().m_virtualCutMap;
    for (std::size_t i = 0; i < cuts.size(); ++i) {  // NOLINT(modernize-loop-convert): an import may add cuts
        const auto timeline = static_cast<std::int32_t>(cuts[i].m_nEngineTimeline);
        capture.engine.SelectTimeline(timeline);
        // Reading the selection back catches an index that the engine did not take. Index 0 also
        // ends the walk, and the cuts after it are not captured.
        if (capture.engine.GetCurrentTimeline() != timeline || timeline == 0) {
            capture.media.host.CallHost(HostCallback_NoTimeline);
            break;
        }
        ImportEngineTimeline(capture);
        captured.push_back(timeline);
    }
    return captured;
}

/// The project holds only the timelines that it captured, so whatever another one holds is lost.
void NoteTimelinesLeftOut(CaptureContext& capture, std::vector<std::int32_t> captured) {
    // The binary search below needs sorted indices. With 3 and 0 captured, the loop looks at 1, 2,
    // 4 and so on until one holds content or the engine has no more.
    std::ranges::sort(captured);
    IKelvoEditEngine& engine = capture.engine;
    for (std::int32_t timeline = 0; !capture.lostContent; ++timeline) {
        if (std::ranges::binary_search(captured, timeline)) {
            continue;
        }
        if (Failed(engine.SelectTimeline(timeline)) || engine.GetCurrentTimeline() != timeline) {
            return;  // past the engine's last timeline
        }
        capture.lostContent = HoldsContent(capture);
    }
}

HRESULT ResultOf(const CaptureContext& capture) {
    // `S_FALSE` passes a failure test, so a caller must compare with `S_OK` to notice the loss.
    return capture.lostContent ? S_FALSE : S_OK;
}

}  // namespace

HRESULT NewProject(Workspace& work) {
    // Tested before `BeginProject`, so a call without an engine leaves the existing project alone.
    if (work.engine == nullptr) {
        return E_FAIL;
    }
    BeginProject(work.state, ProjectType_Timeline);
    Text collectFolder;
    work.host.CallHost(HostCallback_QueryCollectFolder, &collectFolder);
    SetCollectFolder(collectFolder);
    BuildLibraryFromMediaSources(work.media);

    CaptureContext capture{*work.engine, work.media};
    {
        // The inner block ends the selection scope before `EndProject` queries the engine.
        const std::int32_t selected = capture.engine.GetCurrentTimeline();
        const auto selection = TimelineSelectionScope(capture.engine, selected);
        NoteTimelinesLeftOut(capture, CaptureTimelines(capture, selected));
    }
    EndProject(work);
    return ResultOf(capture);
}

HRESULT NewLegacyProject(Workspace& work) {
    BeginProject(work.state, ProjectType_Legacy);
    BuildLibraryFromMediaSources(work.media);
    EndProject(work);
    return S_OK;
}

HRESULT SaveProjectFile(Workspace& work, TextView path) {
    work.savedPath = path;
    if (!SaveProjectDocument(work.state, path)) {
        return E_FAIL;  // The packed flag stays, so that another try writes the same project.
    }
    // The host hears of the save only once the file is written.
    work.host.SendProjectSaved();
    work.state.traits.ForgetPackRequest();
    return S_OK;
}

HRESULT SaveKeyframeSetting(Workspace& work, TextView path, std::int32_t timeline) {
    if (work.engine == nullptr) {
        return E_FAIL;
    }
    // From here on the earlier project is gone, even if the selection below fails.
    BeginProject(work.state, ProjectType_KeyframeSetting);

    CaptureContext capture{*work.engine, work.media};
    {
        const auto building = BuildModeScope(capture.engine);
        // Declared after the build mode, so it ends first, while that mode still holds.
        const auto selection = TimelineSelectionScope(capture.engine);
        if (Failed(capture.engine.SelectTimeline(timeline))) {
            return E_FAIL;
        }
        ImportEngineTimeline(capture);
    }
    // `NoteTimelinesLeftOut` is not run here, so content on other timelines does not lead to
    // `S_FALSE`.
    return SaveKeyframeDocument(work.state, path) ? ResultOf(capture) : E_FAIL;
}

}  // namespace orvi
