/*
 * Loads a project from a file or a text, either as a whole or into one engine timeline, and also
 * serves two smaller requests, for a keyframe setting and for project information. The usual path
 * is to reset the workspace, read, tell the host, build while the engine is in its build mode, and
 * then replay the stored host data. Who cleans up depends on the stage. Where a FinishProject
 * guard is in place, plain WithinBudget is enough; where the project has to survive success, the
 * KeepingNothing helpers drop it on failure instead.
 */
#include "manager/load.h"

#include <cstdint>
#include <optional>
#include <utility>

#include "base/result.h"
#include "base/scope_exit.h"
#include "host/budget_notice.h"
#include "legacy/binary/binary_project.h"
#include "manager/build_project.h"
#include "manager/engine_scopes.h"
#include "manager/replay.h"
#include "media/library_sources.h"
#include "media/media_check.h"
#include "platform/file_system.h"
#include "platform/path.h"
#include "project/document_reader.h"
#include "project/project_file.h"

namespace orvi {
namespace {

/// Runs a step of a load whose project stays afterwards; a step that fails leaves nothing of the project.
template <class Step>
void KeepingNothingIfItFails(Workspace& work, Step step) {
    try {
        step();
    } catch (...) {
        work.FinishProject();
        throw;
    }
}

/// A step that runs out of memory, or past the budget, keeps nothing of the project, which may stay otherwise.
template <class Step>
auto KeepingNothingWithinBudget(Workspace& work, Step step) {
    try {
        return WithinBudget(work.host, step);
    } catch (const std::bad_alloc&) {
        // Only running out of memory is handled here. Other exceptions, such as the ResultError
        // that ReadFile throws inside its step, pass through without FinishProject.
        work.FinishProject();
        throw;
    }
}

/// What reading a file leaves beside the project state: the storyboard of a binary project.
using Storyboard = std::optional<WorkFolder>;

Storyboard ReadFile(Workspace& work, TextView path) {
    return KeepingNothingWithinBudget(work, [&] {
        const FileReadResult result = ReadProjectFile(work.state, work.host, path);
        if (result == FileReadResult::Failed) {
            throw ResultError(E_FAIL);
        }
        // Only a binary project yields a storyboard; for any other file that was read the result
        // is empty, and LoadProject chooses its way of building by that.
        return result == FileReadResult::LegacyBinary ? Storyboard(SplitLegacyProject(work.media, path))
                                                      : std::nullopt;
    });
}

bool ReadText(Workspace& work, XmlTree tree) {
    return KeepingNothingWithinBudget(
        work, [&] { return Succeeded(ReadProjectDocument(work.state, work.host, std::move(tree))); });
}

void ReportProjectRead(const Workspace& work) {
    work.host.SendNumber(HostCallback_ProjectRead, work.state.traits.packed);
}

/// Building into any other timeline would wipe the one that the user is working on.
void SelectTargetTimeline(IKelvoEditEngine& engine, std::int32_t timeline) {
    if (Failed(engine.SelectTimeline(timeline))) {
        throw ResultError(E_FAIL);
    }
}

void BuildWholeProject(Workspace& work, BuildContext& build) {
    WithinBudget(work.host, [&] {
        // The flag is cleared only when the build got as far as the timelines. After an abort by
        // the host it keeps its value.
        if (BuildProject(build)) {
            work.options.converted = false;
        }
    });
}

/// In the build mode, with the timeline selected.
void BuildProjectIntoTimeline(Workspace& work, std::int32_t timeline) {
    // The base timeline is the one that BuildTimelines selects again after it has gone through the
    // project's timelines.
    BuildContext build{.engine = *work.engine,
                       .media = work.media,
                       .options = work.options,
                       .importMode = true,
                       .baseTimeline = timeline};
    // ResetTimeline takes no index and acts on the current selection, so callers must have
    // selected the target first.
    build.engine.ResetTimeline();
    WithinBudget(work.host, [&] { BuildMediaSources(work.media); });
    // The result is not used, so unlike a whole load this leaves options.converted as it is.
    WithinBudget(work.host, [&] { BuildProject(build); });
}

void ReplayToHost(Workspace& work, std::int32_t timeline, std::uint32_t* progress) {
    HostData& data = work.state.hostData;
    ReplayPoints(work.host, data, progress);
    ReplayTrackBuffers(work.host, data, static_cast<std::uint32_t>(timeline));
    ReplayMarkerBuffers(work.host, data, static_cast<std::uint32_t>(timeline));
}

/// A clip that the build left out moves the later ones of its track, so the host's links follow them first.
void ReplayWholeProject(Workspace& work, const BuildContext& build, std::uint32_t* progress) {
    build.relations.FixRelationListBuffer(work.state.hostData.InfoBuffer(InfoBuffer_GroupLink));
    ReplayToHost(work, 0, progress);
}

/// The steps that follow the reading when a project goes into one timeline.
HRESULT ImportIntoTimeline(Workspace& work, std::int32_t timeline) {
    // The project has been read by now, so from here each way out finishes it, including an
    // exception from the build. The replay below still finds the host data, because the guard runs
    // last.
    const ScopeExit finish([&] { work.FinishProject(); });
    ReportProjectRead(work);
    {
        // The inner block ends the build mode before the replay, so the host is called with the
        // engine back in its earlier mode.
        const auto building = BuildModeScope(*work.engine);
        BuildProjectIntoTimeline(work, timeline);
    }
    ReplayToHost(work, timeline, &work.state.counters.progress);
    return S_OK;
}

}  // namespace

HRESULT LoadProject(Workspace& work, TextView path, bool snap, std::uint32_t frameRateCode) {
    work.ResetProject();
    // Set after the reset and before anything can fail, so the options and the base folder are in
    // place for the reading and the build.
    work.options.snapToFrames = snap;
    work.options.frameRateCode = frameRateCode;
    work.folders.base = DriveAndFolderOf(path);
    if (work.engine == nullptr || !PathExists(path)) {
        return E_FAIL;
    }
    // Kept in a local variable for the whole load, because the import further down still needs it.
    const Storyboard storyboard = ReadFile(work, path);
    ReportProjectRead(work);

    if (work.state.traits.projectType == ProjectType_Legacy) {
        // There is nothing to build, and the project stays for the host to save.
        KeepingNothingWithinBudget(work, [&] { BuildMediaSources(work.media); });
        CheckMediaFiles(work.media);
        return S_OK;
    }

    // Installed only here, since the branch above returns with the project kept. Moving it up
    // would finish that project too.
    const ScopeExit finish([&] { work.FinishProject(); });
    BuildContext build{.engine = *work.engine, .media = work.media, .options = work.options};
    build.engine.ResetTimeline();
    {
        const auto building = BuildModeScope(build.engine);
        build.engine.ClearProject();
        // A binary project takes its own way in, because BuildProject returns false for one before
        // it reaches any timeline.
        if (storyboard) {
            WithinBudget(work.host, [&] { ImportLegacyStoryboardFile(build, *storyboard); });
        } else {
            WithinBudget(work.host, [&] { BuildMediaSources(work.media); });
            BuildWholeProject(work, build);
        }
    }
    // Has to run before the guard finishes the project, as it reads the host buffers in the state
    // and the relations that the build collected.
    ReplayWholeProject(work, build, &work.state.counters.progress);
    return S_OK;
}

HRESULT LoadProjectText(Workspace& work, TextView text, bool snap, std::uint32_t frameRateCode) {
    work.ResetProject();
    // Starts at 0, so a host that does not write an answer gets no whole frames.
    std::uint32_t wholeFrames = 0;
    work.host.CallHost(HostCallback_FramePrecision, &wholeFrames);
    work.options.wholeFrames = wholeFrames != 0;
    work.options.snapToFrames = snap;
    work.options.frameRateCode = frameRateCode;
    if (work.engine == nullptr) {
        return E_FAIL;
    }
    std::optional<XmlTree> tree = XmlTree::ParseText(text);
    if (!tree) {
        // Among the loads from a text, this is the only one that tells the host about malformed
        // XML. The others just return E_FAIL.
        work.host.CallHost(HostCallback_XmlError);
        return E_FAIL;
    }
    if (!ReadText(work, std::move(*tree))) {
        return E_FAIL;
    }

    const ScopeExit finish([&] { work.FinishProject(); });
    ReportProjectRead(work);
    WithinBudget(work.host, [&] { BuildMediaSources(work.media); });
    BuildContext build{.engine = *work.engine, .media = work.media, .options = work.options};
    build.engine.ResetTimeline();
    {
        const auto building = BuildModeScope(build.engine);
        build.engine.ClearProject();
        BuildWholeProject(work, build);
    }
    // No progress counter is passed here, whereas LoadProject passes the one in the state.
    ReplayWholeProject(work, build, nullptr);
    return S_OK;
}

HRESULT LoadProjectToTimeline(Workspace& work, TextView path, std::int32_t timeline) {
    work.ResetProject();
    work.folders.base = DriveAndFolderOf(path);
    if (work.engine == nullptr) {
        return E_FAIL;
    }
    // Selected before the file is looked at, so a timeline that the engine refuses ends the load
    // with nothing read.
    SelectTargetTimeline(*work.engine, timeline);
    if (!PathExists(path)) {
        return E_FAIL;
    }
    ReadFile(work, path);
    return ImportIntoTimeline(work, timeline);
}

HRESULT LoadProjectTextToTimeline(Workspace& work, TextView text, std::int32_t timeline) {
    // Checked before the reset, unlike in the other loads, so without an engine the workspace
    // keeps what it held.
    if (work.engine == nullptr) {
        return E_FAIL;
    }
    work.ResetProject();
    std::optional<XmlTree> tree = XmlTree::ParseText(text);
    if (!tree) {
        return E_FAIL;
    }
    // Comes after the parsing, so malformed text leaves the engine's selection alone.
    SelectTargetTimeline(*work.engine, timeline);
    return ReadText(work, std::move(*tree)) ? ImportIntoTimeline(work, timeline) : E_FAIL;
}

HRESULT LoadKeyframeSetting(Workspace& work, TextView path, std::int32_t timeline) {
    work.ResetProject();
    if (work.engine == nullptr) {
        return E_FAIL;
    }
    ReadFile(work, path);
    ReadKeyframeSetting(work.state);
    // A guard that finishes the project would also run on success, when it must stay. This helper
    // drops it only if selecting or building throws.
    KeepingNothingIfItFails(work, [&] {
        const auto building = BuildModeScope(*work.engine);
        // The target is selected inside the build mode and before the build, which resets whatever
        // timeline is selected.
        SelectTargetTimeline(*work.engine, timeline);
        BuildProjectIntoTimeline(work, timeline);
    });
    // The project stays, so that the host can fetch its buffer.
    work.state.traits.SetPacked(0);
    return S_OK;
}

// Needs no engine, as nothing is built. The project stays in the workspace after success, so the
// step that builds the sources has to clean up after itself if memory runs out.
HRESULT LoadProjectInfo(Workspace& work, TextView text) {
    work.ResetProject();
    std::optional<XmlTree> tree = XmlTree::ParseText(text);
    if (!tree || !ReadText(work, std::move(*tree))) {
        return E_FAIL;
    }
    KeepingNothingWithinBudget(work, [&] { BuildMediaSources(work.media); });
    // The list is read only after BuildMediaSources has run over the project.
    for (const Text& path : work.state.usedMedia.Paths()) {
        work.host.SendText(HostCallback_UsedMediaFile, path);
    }
    ReplayPoints(work.host, work.state.hostData);
    ReplayTrackBuffers(work.host, work.state.hostData, 0);
    return S_OK;
}

}  // namespace orvi
