/*
 * Collects the settings of a transition and later assigns waiting transitions to the two ends of a
 * clip. A transition takes part only once it has an effect identifier, and its parameters come
 * from the set that was last applied. AttachTransitions chooses at most one per end and gives the
 * clip a new record built from the old one.
 */
#include "standin/engine/transition.h"

#include <algorithm>

#include "standin/engine/param_set.h"

namespace orvi::standin {
namespace {

// Converting before subtracting avoids signed overflow. Unsigned arithmetic wraps, so -5 and 10
// still give 15.
std::uint64_t Distance(Time a, Time b) {
    return static_cast<std::uint64_t>(std::max(a, b)) - static_cast<std::uint64_t>(std::min(a, b));
}

/// The clip's times may have been snapped since the transition was made, so the ends need not meet exactly.
bool IsIncoming(const ENGINE_TRANSITION_INFO& transition, Time begin, Time end, bool hasIncoming) {
    // Such a transition is outgoing whatever the distances say. On a clip from 0 to 100, one from
    // 10 to 200 would otherwise pass as incoming, 10 being less than 100.
    if (transition.cnsTLBegin > begin && transition.cnsTLEnd >= end) {
        return false;
    }
    const std::uint64_t fromBegin = Distance(transition.cnsTLBegin, begin);
    const std::uint64_t fromEnd = Distance(transition.cnsTLEnd, end);
    // One that is as long as the clip lies at both ends; the incoming one is made first.
    return fromBegin == fromEnd ? !hasIncoming : fromBegin < fromEnd;
}

}  // namespace

Transition::Transition(const ENGINE_TIME_RANGE& range) : m_range(range) {}

Transition::~Transition() = default;

HRESULT Transition::SetState(std::uint32_t state) {
    return LoggedSet("Transition.SetState", m_state, state);
}

HRESULT Transition::SetEffectId(const char* id) {
    // A std::string cannot be made from null. An empty text is accepted and counts as an
    // identifier.
    if (Calls().Fails("Transition.SetEffectId", id) || id == nullptr) {
        return E_FAIL;
    }
    m_effectId = id;
    return S_OK;
}

// Makes a new, empty set each time and does not keep it; it takes effect only through
// ApplyParamSet.
HRESULT Transition::GetParamSet(IKelvoParamSet** set) {
    *set = Calls().Fails("Transition.GetParamSet") ? nullptr : Make<ParamSet>().Detach();
    return *set != nullptr ? S_OK : E_FAIL;
}

HRESULT Transition::ApplyParamSet(IKelvoParamSet* set) {
    // Info needs Describe, which only this class of set has, so the cast turns away foreign
    // implementations as well as null.
    auto* own = dynamic_cast<ParamSet*>(set);
    if (Calls().Fails("Transition.ApplyParamSet") || own == nullptr) {
        return E_FAIL;
    }
    // Shared and not copied, so values set afterwards still show in Info.
    m_appliedSet = Ref<ParamSet>::Share(own);
    return S_OK;
}

ENGINE_TRANSITION_INFO Transition::Info() const {
    ENGINE_TRANSITION_INFO info{};
    if (m_effectId) {
        info.FxID = m_effectId->c_str();
        info.cnsTLBegin = m_range.cnsStart;
        info.cnsTLEnd = m_range.cnsStop;
        if (m_appliedSet) {
            m_appliedSet->Describe(info);
        }
    }
    return info;
}

void AttachTransitions(const std::vector<Ref<Transition>>& transitions, ClipContent& clip) {
    const Time begin = clip.Info().cnsTLBegin;
    const Time end = clip.Info().cnsTLEnd;
    std::optional<ENGINE_TRANSITION_INFO> incoming;
    std::optional<ENGINE_TRANSITION_INFO> outgoing;
    for (const Ref<Transition>& transition : transitions) {
        const ENGINE_TRANSITION_INFO info = transition->Info();
        // Touching at one point is enough: for a clip from 100 to 200, a transition that ends at
        // 100 stays and one that ends at 99 is skipped. If two fall to the same end, the later one
        // in the list wins.
        if (info.FxID == nullptr || info.cnsTLEnd < begin || info.cnsTLBegin > end) {
            continue;
        }
        (IsIncoming(info, begin, end, incoming.has_value()) ? incoming : outgoing) = info;
    }
    if (clip.record && (incoming || outgoing)) {
        clip.record = std::make_shared<const ClipRecord>(clip.record, incoming ? &*incoming : nullptr,
                                                         outgoing ? &*outgoing : nullptr);
    }
}

}  // namespace orvi::standin
