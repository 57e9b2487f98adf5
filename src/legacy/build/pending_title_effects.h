#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "project/old_timeline.h"

namespace orvi {

class TrackRegistry;

/// Time-code titles are stored as a title track of their own, but belong to the main video clips that they
/// start with. They wait here for those clips.
class PendingTitleEffects {
public:
    /// Adds the titles of the first composite, this one or a nested one, that stands for the time-code track,
    /// the engine track `timecodeTrack` of those in `registry`. False when there is none.
    bool CollectTitleEffects(const ORVI_COMPOSITE& composite, const TrackRegistry& registry,
                             std::int32_t timecodeTrack);

    /// The first title that starts at that time, or null. It is used up, and no other clip gets it.
    const ORVI_EFFECT* Take(Time start);

    /// Whether the titles of the composite wait here. Those of any other time-code track reach no clip.
    bool HasCollected(const ORVI_COMPOSITE& composite) const;

    /// Each title that no clip has taken, with the ID of its track and its start, in the order collected.
    void ForEachUntaken(const std::function<void(std::uint32_t trackId, Time start)>& visit) const;

private:
    using ByStart = std::multimap<Time, std::size_t>;  // Equal starts stand in the order of arrival.

    struct Arrival {
        const ORVI_EFFECT* title = nullptr;
        std::uint32_t trackId = 0;  ///< that the dummy before it names
        bool taken = false;
    };

    ByStart m_byStart;
    std::vector<Arrival> m_arrivals;
    std::vector<const ORVI_COMPOSITE*> m_collected;
};

}  // namespace orvi
