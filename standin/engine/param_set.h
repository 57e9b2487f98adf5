#pragma once

#include <vector>

#include "orvi/engine/transitions.h"
#include "standin/engine/arena.h"
#include "standin/engine/object.h"

namespace orvi::standin {

/// The keys of a transition, in the form in which a clip record carries them.
class ParamSet final : public Object<IKelvoParamSet> {
public:
    HRESULT Init(std::uint32_t paramCount, std::uint32_t keyCount) override;
    std::uint32_t GetParamCount() override;
    HRESULT GetKey(std::uint32_t index, IKelvoParamKey** key) override;

    /// Points the keys of `info` into this object.
    void Describe(ENGINE_TRANSITION_INFO& info);

private:
    class Key;
    class Value;

    std::uint32_t m_paramCount = 0;
    std::vector<ENGINE_FX_KEY> m_keys;
    std::vector<_FX_PARAM> m_values;  // Key by key.
    Arena m_arena;
};

}  // namespace orvi::standin
