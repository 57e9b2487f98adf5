// From the parameters of a stored effect or transition, of either model, to the engine's keys of typed values.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/clip_arena.h"
#include "engine/effects/fx_value.h"
#include "orvi/engine/fx_param.h"
#include "timeline/param.h"

namespace orvi {

/// Keys that all have `paramCount` values. They and all that they point to lie in an arena.
struct FxKeys {
    std::span<ENGINE_FX_KEY> keys;
    std::size_t paramCount = 0;

    std::span<_FX_PARAM> ValuesOf(const ENGINE_FX_KEY& key) const { return {key.pParams, paramCount}; }
};

/// Keys at time 0 with zeroed values. A table that would go past the arena's budget fails before any of it is
/// made.
FxKeys MakeFxKeys(std::size_t keyCount, std::size_t paramCount, ClipArena& arena);

/// One key for each key frame of the first parameter, at the time that the last parameter gives it. A value
/// without a key frame is zero and not valid. In every key, `added` follows the values of `params`.
FxKeys BuildFxKeys(std::span<const ORVI_PARAM_EX> params, ValueRules rules, ClipArena& arena,
                   std::span<const _FX_PARAM> added = {});

/// `Info` is an `ENGINE_EFFECT_INFO` or an `ENGINE_TRANSITION_INFO`.
template <class Info>
void SetFxKeys(Info& info, const FxKeys& keys) {
    info.dwParamCount = static_cast<std::uint32_t>(keys.paramCount);
    info.dwKeyCount = static_cast<std::uint32_t>(keys.keys.size());
    info.pKeys = keys.keys.data();
}

}  // namespace orvi
