#pragma once

#include <map>

#include "project/old_timeline.h"

namespace orvi {

/// The transitions of a track, found by their times. Each lookup gives null for none.
class TrackTransitions {
public:
    explicit TrackTransitions(const ORVI_TRACK& track);

    const ORVI_TRANSITION* FirstStartingAt(Time time) const { return At(m_byStart, time).first; }
    const ORVI_TRANSITION* LastStartingAt(Time time) const { return At(m_byStart, time).last; }
    const ORVI_TRANSITION* FirstStoppingAt(Time time) const { return At(m_byStop, time).first; }
    const ORVI_TRANSITION* LastStoppingAt(Time time) const { return At(m_byStop, time).last; }
    /// Passes over those that start at `exceptStart`.
    const ORVI_TRANSITION* LastStoppingAt(Time time, Time exceptStart) const;

private:
    struct Matches {
        const ORVI_TRANSITION* first = nullptr;
        const ORVI_TRANSITION* last = nullptr;
        const ORVI_TRANSITION* lastOfOtherStart = nullptr;  ///< than that of `last`

        void Add(const ORVI_TRANSITION& transition);
    };
    using Index = std::map<Time, Matches>;

    static Matches At(const Index& index, Time time);

    Index m_byStart;
    Index m_byStop;
};

}  // namespace orvi
