/*
 * Lays out the engine's table of keys, each with its own array of parameter values, and fills it
 * from parameters that each hold their own key frames. The table is therefore turned round: stored
 * by parameter, built by key.
 */
#include "engine/effects/fx_keys.h"

#include <algorithm>

#include "base/saturating.h"
#include "timeline/value_type.h"

namespace orvi {
namespace {

/// Of the whole table.
std::size_t TableBytes(std::size_t keyCount, std::size_t paramCount) {
    // Saturating arithmetic turns a huge count into a huge size instead of wrapping to a small one
    // that would fit the budget.
    const std::size_t keyBytes =
        SaturatingAdd(SaturatingMultiply(paramCount, sizeof(_FX_PARAM)), sizeof(ENGINE_FX_KEY));
    return SaturatingMultiply(keyBytes, keyCount);
}

}  // namespace

FxKeys MakeFxKeys(std::size_t keyCount, std::size_t paramCount, ClipArena& arena) {
    arena.Expect(TableBytes(keyCount, paramCount));
    const FxKeys result{arena.MakeArray<ENGINE_FX_KEY>(keyCount), paramCount};
    for (ENGINE_FX_KEY& key : result.keys) {
        key.pParams = arena.MakeArray<_FX_PARAM>(paramCount).data();
    }
    return result;
}

FxKeys BuildFxKeys(std::span<const ORVI_PARAM_EX> params, ValueRules rules, ClipArena& arena,
                   std::span<const _FX_PARAM> added) {
    const std::size_t keyCount = params.empty() ? 0 : params.front().m_keys.size();
    const FxKeys result = MakeFxKeys(keyCount, params.size() + added.size(), arena);
    for (std::size_t index = 0; index < params.size(); ++index) {
        const std::vector<ORVI_LINEAR_EX>& frames = params[index].m_keys;
        const EngineParamType type = ParamTypeFromName(params[index].m_szValueType);
        // Key frames beyond those of the first parameter are dropped. If the first has three and
        // the second two, the third key takes its time from the first, and its second value is
        // zero.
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
        // The copies are shallow, so texts and blocks of the added values are shared by all keys.
        std::ranges::copy(added, result.ValuesOf(key).last(added.size()).begin());
    }
    return result;
}

}  // namespace orvi
