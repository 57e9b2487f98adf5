#include "engine/import/effect_import.h"

#include <algorithm>
#include <vector>

#include "engine/clip_record.h"
#include "engine/effects/transition_ids.h"
#include "platform/code_page.h"
#include "timeline/value_text.h"
#include "timeline/value_type.h"

namespace orvi {
namespace {

/// Whose type a parameter takes when its keys disagree.
enum class TypeFrom {
    FirstKey,
    LastKey,
};

/// More than any effect has; a record without keys that claims more parameters is believed up to here only.
constexpr std::uint32_t kMaxParamsWithoutKeys = 4096;

/// The engine holds all parameters at each key, a project all keys in each parameter. Without a key there are
/// neither values nor types, so an effect keeps only the number of its parameters (`EffectFromEngine`).
template <class Descriptor>
std::vector<ORVI_PARAM_EX> ParamsFromEngine(const Descriptor& info, TypeFrom typeFrom) {
    std::vector<ORVI_PARAM_EX> params;
    for (const ENGINE_FX_KEY& key : SpanOf(info.pKeys, info.dwKeyCount)) {
        const std::span<const _FX_PARAM> values = SpanOf(key.pParams, info.dwParamCount);
        params.resize(std::max(params.size(), values.size()));
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (typeFrom == TypeFrom::LastKey || params[i].m_keys.empty()) {
                params[i].m_szValueType = ParamTypeName(values[i].ParamType);
            }
            params[i].m_keys.push_back(KeyFromEngine(key.cnsTime, values[i]));
        }
    }
    return params;
}

Text IdentifierOf(const char* fxId) {
    return fxId != nullptr ? AnsiToWide(fxId) : Text();
}

ORVI_TRANSITION_EX TransitionFromEngine(const ENGINE_TRANSITION_INFO& info, std::int32_t id, TextView name) {
    ORVI_TRANSITION_EX transition{
        .m_nId = id,
        .m_szGuid = FieldText(IdentifierOf(info.FxID)),
        .m_cnsStart = info.cnsTLBegin,
        .m_cnsStop = info.cnsTLEnd,
        .m_szName = Text(name),
        .m_bAddStill = static_cast<std::int32_t>(info.bAddStill),
        .m_params = ParamsFromEngine(info, TypeFrom::FirstKey),
    };
    // An old project's build hands the engine a variant by its own name, which a load of the saved project
    // turns into its family's; saving the family's at once lets the saved project save to itself.
    ConvertTransitionId(transition);
    return transition;
}

}  // namespace

ORVI_EFFECT_EX EffectFromEngine(const ENGINE_EFFECT_INFO& info) {
    ORVI_EFFECT_EX effect{
        .m_szGuid = FieldText(IdentifierOf(info.FxID)),
        .m_bValid = static_cast<std::int32_t>(info.bValid),
        .m_nPreset = static_cast<std::int32_t>(info.dwPreset),
        .m_params = ParamsFromEngine(info, TypeFrom::LastKey),
    };
    // An effect without keys still has its parameters, and a load hands their number back to the engine.
    if (info.dwKeyCount == 0) {
        effect.m_params.resize(std::min(info.dwParamCount, kMaxParamsWithoutKeys));
    }
    return effect;
}

void ImportEffects(ORVI_CLIP_EX& clip, const ENGINE_CLIP_INFO& info, Time cnsStart, Time cnsStop) {
    const std::span<const ENGINE_EFFECT_INFO> effects = EffectsOf(info);
    for (std::size_t i = 0; i < effects.size(); ++i) {
        if (effects[i].FxID != nullptr) {
            ORVI_EFFECT_EX& effect = clip.m_effects.emplace_back(EffectFromEngine(effects[i]));
            effect.m_nId = static_cast<std::int32_t>(i);
            effect.m_cnsStart = cnsStart;
            effect.m_cnsStop = cnsStop;
        }
    }
}

void ImportTransitions(ClipTransitions& clip, const ENGINE_CLIP_INFO& info, std::int32_t clipIndex) {
    const auto isSet = [&info](const ENGINE_TRANSITION_INFO* transition) {
        return transition != nullptr &&
               (info.dwClipType == TYPE_AUDIO ? transition->cnsTLEnd > transition->cnsTLBegin
                                              : transition->FxID != nullptr);
    };
    if (const ENGINE_TRANSITION_INFO* pre = PreTransitionOf(info); isSet(pre)) {
        clip.m_preTransition = TransitionFromEngine(*pre, clipIndex, kPreTransitionName);
    }
    if (const ENGINE_TRANSITION_INFO* post = PostTransitionOf(info); isSet(post)) {
        clip.m_postTransition = TransitionFromEngine(*post, clipIndex, kPostTransitionName);
    }
}

}  // namespace orvi
