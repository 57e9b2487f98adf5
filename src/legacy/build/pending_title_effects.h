#pragma once

#include <cstddef>
#include <cstdint>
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

    /// The first title that starts at that time, or null. Finding one uses up the oldest, whichever that is.
    const ORVI_EFFECT* Take(Time start);

    /// Whether the titles of the composite wait here. Those of any other time-code track reach no clip.
    bool HasCollected(const ORVI_COMPOSITE& composite) const;

private:
    using ByStart = std::multimap<Time, const ORVI_EFFECT*>;  // Equal starts stand in the order of arrival.

    ByStart m_byStart;
    std::vector<ByStart::iterator> m_arrivals;
    std::size_t m_oldest = 0;
    std::vector<const ORVI_COMPOSITE*> m_collected;
};

}  // namespace orvi
