#pragma once

#include <cstdint>

#include "engine/import/capture_context.h"
#include "timeline/track.h"

namespace orvi {

/// Fills a new track from the engine's track of that index. False when a clip cannot be read, which leaves the
/// track unfit to keep. A clip of a kind that the track cannot hold is left out alone, and noted as lost.
[[nodiscard]] bool ImportFromEngine(CaptureContext& context, Track& track, std::int32_t index);

}  // namespace orvi
