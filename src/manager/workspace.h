#pragma once

#include "base/text.h"
#include "engine/build_context.h"
#include "host/host_link.h"
#include "host/sibling_modules.h"
#include "media/media_context.h"
#include "orvi/engine/edit_engine.h"
#include "project/project_state.h"

namespace orvi {

/// All the state of one manager, for the load, save and convert sequences. They hand its pieces down.
struct Workspace {
    IKelvoEditEngine* engine = nullptr;  ///< borrowed
    HostLink host;
    SiblingModules modules;
    MediaFolders folders;
    LoadOptions options;
    Text savedPath;  ///< of the last save; a new project takes its creation date from that file

    ProjectState state;
    MediaSourceTable sources;
    Relinker relinker{host};

    MediaContext media{host, modules, state, folders, sources, relinker};

    void ResetProject() noexcept {
        relinker.Reset();
        state.Reset();
        sources.Reset();
    }

    /// Ends a load or a convert, after which the manager keeps nothing of the project.
    void FinishProject() noexcept {
        state.traits.SetPacked(0);
        ResetProject();
    }
};

}  // namespace orvi
