#pragma once

#include "engine/import/capture_context.h"
#include "project/timeline_ex.h"

namespace orvi {

/// Captures the engine's selected timeline, and enters the media of its clips in the library.
ORVI_TIMELINE_EX ImportFromEngine(CaptureContext& context);

}  // namespace orvi
