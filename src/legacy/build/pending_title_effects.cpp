/*
 * Gathers time-code titles from a composite tree and gives them out by exact start time.
 * Collecting fills an arrival list and an index from start to arrival; taking erases the index
 * entry but only flags the arrival, so the leftovers can still be listed in order. Pointers to the
 * stored effects are kept, so the timeline must outlive this object.
 */
#include "legacy/build/pending_title_effects.h"

#include <algorithm>

#include "base/number_text.h"
#include "project/track_registry.h"

namespace orvi {
namespace {

bool IsTitleEffectDummy(const ORVI_EFFECT& effect, const TrackRegistry& registry, std::int32_t timecodeTrack) {
    const TrackRole role = TrackRoleOf(effect.m_szName);
    return role == TrackRole::TimecodeDummy ||
           (role == TrackRole::TitleDummy &&
            registry.EngineIndexOf(ParseUInt(effect.m_szGuid)) == timecodeTrack);
}

}  // namespace

bool PendingTitleEffects::CollectTitleEffects(const ORVI_COMPOSITE& composite, const TrackRegistry& registry,
                                              std::int32_t timecodeTrack) {
    if (composite.m_effects.empty() ||
        !IsTitleEffectDummy(composite.m_effects.front(), registry, timecodeTrack)) {
        // The search goes depth first and stops at the first nested composite that collects.
        return std::ranges::any_of(composite.m_composites, [&](const ORVI_COMPOSITE& nested) {
            return CollectTitleEffects(nested, registry, timecodeTrack);
        });
    }
    std::uint32_t trackId = 0;
    // A dummy names the track of the titles behind it. Dummy 7, two titles, dummy 9, one title
    // gives the track IDs 7, 7 and 9. The first effect is known to be a dummy, so no title keeps
    // the initial 0.
    for (const ORVI_EFFECT& effect : composite.m_effects) {
        if (IsTitleEffectDummy(effect, registry, timecodeTrack)) {
            trackId = ParseUInt(effect.m_szGuid);
        } else {
            m_byStart.emplace(effect.m_cnsStart, m_arrivals.size());
            m_arrivals.push_back({.title = &effect, .trackId = trackId});
        }
    }
    m_collected.push_back(&composite);
    return true;
}

bool PendingTitleEffects::HasCollected(const ORVI_COMPOSITE& composite) const {
    return std::ranges::find(m_collected, &composite) != m_collected.end();
}

const ORVI_EFFECT* PendingTitleEffects::Take(Time start) {
    // Among equal starts this finds the earliest arrival.
    const auto found = m_byStart.lower_bound(start);
    if (found == m_byStart.end() || found->first != start) {
        return nullptr;
    }
    // Using up the one that was found, not the oldest that waits, lets no clip take a title twice and loses
    // none that a later clip starts with.
    Arrival& taken = m_arrivals[found->second];
    taken.taken = true;
    m_byStart.erase(found);
    return taken.title;
}

void PendingTitleEffects::ForEachUntaken(
    const std::function<void(std::uint32_t trackId, Time start)>& visit) const {
    for (const Arrival& arrival : m_arrivals) {
        if (!arrival.taken) {
            visit(arrival.trackId, arrival.title->m_cnsStart);
        }
    }
}

}  // namespace orvi
