// The project's information on its way to the host and the engine, and back.
#pragma once

#include "base/text.h"
#include "host/host_link.h"
#include "orvi/engine/edit_engine.h"
#include "project/project_state.h"

namespace orvi {

/// Gives the engine its settings and the host a copy of the information.
void SendProjectInformation(IKelvoEditEngine& engine, const HostLink& host, const ORVI_PROJECT_INFO& info);

/// Sets a new project's creation date, and takes over the engine's format. The engine may be null.
void SetNewProjectInfo(ProjectState& state, IKelvoEditEngine* engine, TextView savedPath);

}  // namespace orvi
