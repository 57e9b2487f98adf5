#pragma once

#include <cstdint>

#include "engine/import/capture_context.h"
#include "timeline/track.h"

namespace orvi {

/// Fills a new track from the engine's track of that index. False when a clip cannot be read, which leaves the
/// track unfit to keep. A clip of a kind that the track cannot hold is left out alone, and noted as lost.
[[nodiscard]] bool ImportFromEngine(CaptureContext& context, Track& track, std::int32_t index);

/// Whether the engine's track of that index holds a clip that a capture would keep, or lose. It reads each
/// record at most once and stops at the first that holds something; what cannot be read counts, as it is lost.
[[nodiscard]] bool HoldsClips(CaptureContext& context, std::int32_t index);

}  // namespace orvi
