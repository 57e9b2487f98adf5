/*
 * Indexes the transitions of a track by start and by stop, keeping per time only the few that
 * lookups ask for. The index points into the track, which has to outlive it and keep its
 * transitions in place.
 */
#include "legacy/build/track_transitions.h"

namespace orvi {

TrackTransitions::TrackTransitions(const ORVI_TRACK& track) {
    for (const ORVI_TRANSITION& transition : track.m_transitions) {
        m_byStart[transition.m_cnsStart].Add(transition);
        m_byStop[transition.m_cnsStop].Add(transition);
    }
}

const ORVI_TRANSITION* TrackTransitions::LastStoppingAt(Time time, Time exceptStart) const {
    const Matches matches = At(m_byStop, time);
    return matches.last != nullptr && matches.last->m_cnsStart == exceptStart ? matches.lastOfOtherStart
                                                                              : matches.last;
}

// Starts 10, 20, 20 under one stop leave the third as `last` and the first as `lastOfOtherStart`.
void TrackTransitions::Matches::Add(const ORVI_TRANSITION& transition) {
    if (first == nullptr) {
        first = &transition;
    } else if (last->m_cnsStart != transition.m_cnsStart) {
        lastOfOtherStart = last;
    }
    last = &transition;
}

TrackTransitions::Matches TrackTransitions::At(const Index& index, Time time) {
    const auto found = index.find(time);
    return found != index.end() ? found->second : Matches();
}

}  // namespace orvi
