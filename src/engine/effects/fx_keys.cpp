#include "engine/effects/fx_keys.h"

#include <algorithm>

#include "timeline/value_type.h"

namespace orvi {
namespace {

// A saved project has a key frame for every value. Many keys on the first parameter and many parameters without
// any would cost memory by the square of the file's size, so beyond the load's allowance the keys end where the
// file stops paying for them.
constexpr std::size_t kMaxValuesPerStoredItem = 32;

std::size_t CountKeys(std::span<const ORVI_PARAM_EX> params, KeyAllowance& allowance) {
    if (params.empty()) {
        return 0;
    }
    const std::size_t asked = params.front().m_keys.size();
    std::size_t storedItems = params.size();
    for (const ORVI_PARAM_EX& param : params) {
        storedItems += param.m_keys.size();
    }
    const std::size_t paidFor = std::min(asked, storedItems * kMaxValuesPerStoredItem / params.size());
    return allowance.Take((asked - paidFor) * params.size()) ? asked : paidFor;
}

}  // namespace

bool KeyAllowance::Take(std::size_t values) {
    if (values > m_left) {
        return false;
    }
    m_left -= values;
    return true;
}

FxKeys MakeFxKeys(std::size_t keyCount, std::size_t paramCount, ClipArena& arena) {
    const FxKeys result{arena.MakeArray<ENGINE_FX_KEY>(keyCount), paramCount};
    for (ENGINE_FX_KEY& key : result.keys) {
        key.pParams = arena.MakeArray<_FX_PARAM>(paramCount).data();
    }
    return result;
}

FxKeys BuildFxKeys(std::span<const ORVI_PARAM_EX> params, ValueRules rules, KeyAllowance& allowance,
                   ClipArena& arena, std::span<const _FX_PARAM> added) {
    const FxKeys result = MakeFxKeys(CountKeys(params, allowance), params.size() + added.size(), arena);
    for (std::size_t index = 0; index < params.size(); ++index) {
        const std::vector<ORVI_LINEAR_EX>& frames = params[index].m_keys;
        const EngineParamType type = ParamTypeFromName(params[index].m_szValueType);
        for (std::size_t key = 0; key < result.keys.size(); ++key) {
            _FX_PARAM& value = result.keys[key].pParams[index];
            if (key < frames.size()) {
                result.keys[key].cnsTime = frames[key].m_cnsTime;
                value = ParseParamValue(type, frames[key], rules, arena);
            } else {
                value.ParamType = type;  // A save takes the parameter's type from its last key.
            }
        }
    }
    for (const ENGINE_FX_KEY& key : result.keys) {
        std::ranges::copy(added, result.ValuesOf(key).last(added.size()).begin());
    }
    return result;
}

}  // namespace orvi
