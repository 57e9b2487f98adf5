#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/build_context.h"

namespace orvi {

/// The virtual cuts on the main audio track of the first timeline. Each holds a place for the music of the
/// timeline that it plays. The fixed layout never has any.
class PendingAudioCuts {
public:
    void Add(const PendingClipRecord& cut) { m_cuts.push_back(cut); }

    /// Takes out the first cut that plays the engine timeline, unless the cut lies in that timeline itself.
    std::optional<PendingClipRecord> TakePendingAudioCut(std::int32_t sourceTimeline);
    /// Moves every cut at or behind a position.
    void ShiftPendingAudioCuts(std::int32_t delta, std::int32_t firstPosition);

private:
    std::vector<PendingClipRecord> m_cuts;
};

}  // namespace orvi
