#pragma once

#include "engine/import/capture_context.h"
#include "project/timeline_ex.h"

namespace orvi {

/// Captures the engine's selected timeline, and enters the media of its clips in the library.
ORVI_TIMELINE_EX ImportFromEngine(CaptureContext& context);

/// Whether the engine's selected timeline holds what a capture of it would keep, or lose: a 3D template or a
/// clip. Tracks and clips that it cannot read count, as they are lost.
[[nodiscard]] bool HoldsContent(CaptureContext& context);

}  // namespace orvi
