/*
 * Keeps the noted cuts in the order they were added, and hands each out once by the timeline it
 * plays.
 */
#include "legacy/build/pending_audio_cuts.h"

#include <algorithm>

namespace orvi {

std::optional<PendingClipRecord> PendingAudioCuts::TakePendingAudioCut(std::int32_t sourceTimeline) {
    // They all lie in one timeline.
    if (m_cuts.empty() || m_cuts.front().timeline == sourceTimeline) {
        return std::nullopt;
    }
    const auto found = std::ranges::find(m_cuts, sourceTimeline, &PendingClipRecord::sourceTimeline);
    if (found == m_cuts.end()) {
        return std::nullopt;
    }
    const PendingClipRecord cut = *found;
    m_cuts.erase(found);
    return cut;
}

void PendingAudioCuts::ShiftPendingAudioCuts(std::int32_t delta, std::int32_t firstPosition) {
    // Clip indices must follow the engine track: with delta 1 from position 2, cuts at 1, 2 and 4
    // become 1, 3 and 5.
    for (PendingClipRecord& cut : m_cuts) {
        if (cut.clip >= firstPosition) {
            cut.clip += delta;
        }
    }
}

}  // namespace orvi
