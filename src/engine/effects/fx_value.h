// From the text of a key frame to the engine's typed value.
#pragma once

#include "engine/clip_arena.h"
#include "orvi/engine/fx_param.h"
#include "timeline/param.h"

namespace orvi {

enum class ValueRules {
    /// For the effects of the current model: a value is as valid as its key frame says.
    Current,
    /// For the old model and for every transition: a value is always valid, and an empty 8-bit text is null.
    Old,
};

/// What the text does not fill is zero. Texts and blocks are copied into `arena`.
_FX_PARAM ParseParamValue(EngineParamType type, const ORVI_LINEAR_EX& frame, ValueRules rules,
                          ClipArena& arena);

}  // namespace orvi
