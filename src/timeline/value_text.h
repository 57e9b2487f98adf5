// From the engine's typed parameter values to the texts that a project stores.
#pragma once

#include <cstdint>

#include "base/bytes.h"
#include "base/text.h"
#include "orvi/engine/fx_param.h"
#include "timeline/param.h"

namespace orvi {

/// All of a block that begins with its own size; empty for null.
ByteView SizedBlock(const std::uint8_t* block);

/// Empty for a type without a text form, and for a null text or block.
Text ParamValueToText(const _FX_PARAM& value);

/// A key frame with the text and the valid flag of a value.
ORVI_LINEAR_EX KeyFromEngine(Time cnsTime, const _FX_PARAM& value);

/// A nameless parameter of the value's type whose `keyCount` key frames all hold the value at time 0.
ORVI_PARAM_EX ParamFromEngine(const _FX_PARAM& value, std::size_t keyCount);

/// The parameter for one packed value of a Zephi effect. A type that does not fit gives empty texts.
ORVI_PARAM_EX FillZephiEffectParam(EngineParamType type, std::uint32_t bits);

}  // namespace orvi
