#pragma once

#include "engine/build_context.h"
#include "project/timeline_ex.h"

namespace orvi {

/// Builds a timeline into the selected engine timeline, which is the context's current one and has no tracks
/// yet. Nothing ends it early: a clip that cannot be built is left out alone.
void ExportToEngine(BuildContext& context, const ORVI_TIMELINE_EX& timeline);

}  // namespace orvi
