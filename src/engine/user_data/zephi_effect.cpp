/*
 * Converts the parameters of a picture's effect between stored text and the fixed array in its
 * user data, where each value is a type and 32 bits. The name sets the mark that decides whether
 * the parameters are written back; reading them leaves that mark alone.
 */
#include "engine/user_data/zephi_effect.h"

#include <algorithm>
#include <bit>

#include "base/number_text.h"
#include "platform/code_page.h"
#include "timeline/value_text.h"
#include "timeline/value_type.h"

namespace orvi {
namespace {

std::uint32_t BitsOf(const ORVI_PARAM_EX& param, EngineParamType type) {
    switch (type) {
        case EngineParamType::Bool:
            return param.GetBool() ? 1 : 0;
        case EngineParamType::Int:
            return param.GetUInt();
        case EngineParamType::Float:
            // Keeps the bit pattern, not the rounded number: "1.5" becomes 0x3FC00000.
            return std::bit_cast<std::uint32_t>(ParseFloat(param.m_szValue));
        case EngineParamType::Color:
            return param.GetRgb();
        default:
            // A parameter of another type still takes its place with the value 0, so those after
            // it keep their index.
            return 0;
    }
}

}  // namespace

void SetZephiEffectName(VideoUserData& userData, TextView name) {
    WriteField(userData.szZephiEffectName, WideToAnsi(name));
    userData.bZephiEffectPresent = name.empty() ? 0 : 1;
}

void ReadZephiEffectParams(VideoUserData& userData, ParamSpan params) {
    // With eight stored parameters the count becomes 6 and the last two are dropped.
    const std::size_t count = std::min(params.size(), kMaxZephiEffectParams);
    userData.dwZephiEffectParamCount = static_cast<std::uint32_t>(count);
    for (std::size_t i = 0; i < count; ++i) {
        const EngineParamType type = ParamTypeFromName(params[i].m_szValueType);
        userData.zephiEffectParams[i] = {static_cast<std::uint32_t>(type), BitsOf(params[i], type)};
    }
}

std::vector<ORVI_PARAM_EX> ZephiEffectParamsOf(const VideoUserData& userData) {
    std::vector<ORVI_PARAM_EX> params;
    if (userData.bZephiEffectPresent != 0) {
        // The count comes from the record, and first() must not be asked for more than the array
        // holds.
        const std::size_t count =
            std::min<std::size_t>(userData.dwZephiEffectParamCount, kMaxZephiEffectParams);
        for (const ZephiEffectParam& packed : std::span(userData.zephiEffectParams).first(count)) {
            params.push_back(FillZephiEffectParam(static_cast<EngineParamType>(packed.dwType), packed.dwValue));
        }
    }
    return params;
}

}  // namespace orvi
