/*
 * Rewrites a transition in place as the custom alpha transition. A table of typed defaults becomes
 * a list of parameters with two keys each, one at the start and one at the end of the transition's
 * duration, and the list then replaces the old parameters together with the identifier.
 */
#include "timeline/alpha_transition.h"

#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

#include "base/saturating.h"
#include "timeline/value_text.h"
#include "timeline/value_type.h"

namespace orvi {
namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;

/// The default of the custom transition's one block parameter.
struct DefaultBlock {
    // Holds the size of the whole block, 20 bytes: this field, two words and two floats.
    std::uint32_t size = sizeof(DefaultBlock);
    std::uint32_t words[2] = {0, 0};
    float factors[2] = {1, 1};
};

constexpr DefaultBlock kDefaultBlock;

struct DefaultValue {
    EngineParamType type;
    FxValue atStart;
    // A row that gives one value holds it for the whole duration; only the first row changes, from
    // 0 to 1.
    FxValue atStop = atStart;
};

}  // namespace

void MakeCustomAlphaTransition(ORVI_TRANSITION_EX& transition, TextView presetName) {
    // This copy supplies the terminated string that the table points to, so it has to live until
    // the keys are made.
    const Text mask(presetName);
    // The order is the parameter order. The mask must remain the fifth row, at kMaskParamIndex.
    const DefaultValue defaults[] = {
        {EngineParamType::Float, {.fValue = 0}, {.fValue = 1}},
        {EngineParamType::Int, {.nValue = 0}},
        {EngineParamType::Color, {.dwValue = kWhite}},
        {EngineParamType::Bool, {.dwValue = 0}},
        {EngineParamType::WideText, {.pwszText = mask.c_str()}},
        {EngineParamType::Bool, {.dwValue = 0}},
        {EngineParamType::UInt, {.dwValue = 0}},
        {EngineParamType::Bytes, {.pBlock = reinterpret_cast<const std::uint8_t*>(&kDefaultBlock)}},
        {EngineParamType::UInt, {.dwValue = 0}},
        {EngineParamType::Color, {.dwValue = kWhite}},
        {EngineParamType::Float, {.fValue = 0}},
    };
    // Key times count from the start of the transition: one from 100 to 400 has its keys at 0 and
    // 300.
    const Time cnsDuration = SaturatingSubtract(transition.m_cnsStop, transition.m_cnsStart);

    std::vector<ORVI_PARAM_EX> params;
    params.reserve(std::size(defaults));
    for (const DefaultValue& value : defaults) {
        params.push_back({.m_szValueType = ParamTypeName(value.type),
                          .m_keys = {KeyFromEngine(0, {value.type, 1, value.atStart}),
                                     KeyFromEngine(cnsDuration, {value.type, 1, value.atStop})}});
    }
    transition.m_szGuid = Concat(kVirtualAlphaFolder, u"\\", kCustomAlphaName);
    transition.m_params = std::move(params);
}

}  // namespace orvi
