/*
 * Builds the engine's descriptor of a stored effect, with parameters laid out as the installed
 * plug-in expects them. The stored values are parsed into keys, followed by defaults for
 * parameters that the plug-in has beyond the stored ones. Corrections are then made in place on
 * that finished table, so they must come before the descriptor is returned but after the defaults
 * have widened each key.
 */
#include "engine/effects/effect_export.h"

#include <algorithm>
#include <iterator>

#include "engine/effects/fx_keys.h"
#include "platform/code_page.h"

namespace orvi {
namespace {

constexpr TextView kColorAdjustment = u"HOV_PlugIn.dll\\DSP_CO_ColorAdj";
constexpr TextView kMosaic = u"HOV_PlugIn.dll\\DSP_VI_Mosaic";

struct EffectSwitch {
    TextView effectId;
    std::size_t index;
};

// Switches that are off after every load, whatever was saved.
constexpr EffectSwitch kSwitches[] = {
    {u"HOV_PlugIn_3.dll\\Hov_Dsp_Co_Temperature", 1},
    {kColorAdjustment, 5},
    {u"HOV_PlugIn_3.dll\\Hov_Dsp_Co_WhiteBalance", 1},
};

void ResetEffectSwitchParams(TextView effectId, const FxKeys& keys) {
    const auto* row = std::ranges::find(kSwitches, effectId, &EffectSwitch::effectId);
    // The count is tested because a save may hold fewer parameters than the row's index needs.
    if (row == std::end(kSwitches) || row->index >= keys.paramCount) {
        return;
    }
    for (const ENGINE_FX_KEY& key : keys.keys) {
        if (_FX_PARAM& param = key.pParams[row->index]; param.ParamType == EngineParamType::Bool) {
            param.Value.dwValue = 0;
        }
    }
}

/// Version 2 turned the direction of one slider round.
void FixColorAdjustment(const FxKeys& keys) {
    constexpr std::size_t kSlider = 7;
    if (keys.paramCount <= kSlider) {
        return;
    }
    for (const ENGINE_FX_KEY& key : keys.keys) {
        if (_FX_PARAM& param = key.pParams[kSlider]; param.ParamType == EngineParamType::Int) {
            // Unsigned subtraction wraps, so 5 becomes the bit pattern of -5 and 0 stays 0, with
            // no signed overflow.
            param.Value.dwValue = 0U - param.Value.dwValue;
        }
    }
}

/// The plug-in got a switch in the middle of its parameters when they grew to eight.
void FixMosaic(const FxKeys& keys, std::size_t storedCount) {
    constexpr std::size_t kSwitch = 4;
    constexpr std::size_t kCountWithSwitch = 8;
    // The first test leaves saves alone that already have the switch; the second makes sure that
    // there is room to move values up.
    if (storedCount >= kCountWithSwitch || keys.paramCount < kCountWithSwitch) {
        return;
    }
    for (const ENGINE_FX_KEY& key : keys.keys) {
        const std::span<_FX_PARAM> moved = keys.ValuesOf(key).subspan(kSwitch);
        // With seven stored values and one added default, values 4 to 6 move to 5 to 7, over the
        // default, and 4 becomes a switch that is off. Source and target overlap, so the copy has
        // to run from the back.
        std::copy_backward(moved.begin(), moved.end() - 1, moved.end());
        moved.front().ParamType = EngineParamType::Bool;
        moved.front().Value = {};
    }
}

void FixOldEffectVersions(const ORVI_EFFECT_EX& effect, const FxKeys& keys) {
    if (effect.m_nVersion < 2 && effect.m_szGuid == kColorAdjustment) {
        FixColorAdjustment(keys);
    }
    if (effect.m_nVersion < 3 && effect.m_szGuid == kMosaic) {
        FixMosaic(keys, effect.m_params.size());
    }
}

}  // namespace

ENGINE_EFFECT_INFO ExportEffect(SiblingModules& modules, const ORVI_EFFECT_EX& effect, ClipArena& arena) {
    const auto building = arena.Building("EFFECT");
    ENGINE_EFFECT_INFO info{};
    info.FxID = arena.CopyText(WideToAnsi(effect.m_szGuid));
    info.bValid = static_cast<std::uint32_t>(effect.m_bValid);
    info.dwPreset = static_cast<std::uint32_t>(effect.m_nPreset);
    // Without stored parameters the plug-in is not asked for its defaults, and the descriptor has
    // no keys.
    if (effect.m_params.empty()) {
        return info;
    }
    const auto added = GetAddedEffectParams(modules, info.FxID, effect.m_params.size(), arena);
    const FxKeys keys = BuildFxKeys(effect.m_params, ValueRules::Current, arena, added);
    ResetEffectSwitchParams(effect.m_szGuid, keys);
    // The stored count is passed on from the effect, since the count in `keys` already includes
    // the added defaults.
    FixOldEffectVersions(effect, keys);
    SetFxKeys(info, keys);
    return info;
}

}  // namespace orvi
