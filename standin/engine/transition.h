#pragma once

#include <optional>
#include <string>
#include <vector>

#include "orvi/engine/transitions.h"
#include "standin/engine/clip_content.h"

namespace orvi::standin {

class ParamSet;

/// A transition that waits on its track for a clip. The calls of the chain are logged as "Transition.*",
/// "ParamSet.*", "ParamKey.*" and "ParamValue.*".
class Transition final : public Object<IKelvoTransition> {
public:
    explicit Transition(const ENGINE_TIME_RANGE& range);
    ~Transition() override;

    HRESULT SetState(std::uint32_t state) override;
    HRESULT SetEffectId(const char* id) override;
    HRESULT GetParamSet(IKelvoParamSet** set) override;
    HRESULT ApplyParamSet(IKelvoParamSet* set) override;

    /// Points into this object. Without an identifier it stands for no transition.
    ENGINE_TRANSITION_INFO Info() const;

private:
    ENGINE_TIME_RANGE m_range;
    std::uint32_t m_state = 0;
    std::optional<std::string> m_effectId;
    Ref<ParamSet> m_appliedSet;
};

/// Gives a clip the transitions made for it: each is incoming or outgoing by the end that it lies nearer to.
/// One that does not touch the clip was made for a clip that never came.
void AttachTransitions(const std::vector<Ref<Transition>>& transitions, ClipContent& clip);

}  // namespace orvi::standin
