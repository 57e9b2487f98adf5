#include "engine/effects/transition_export.h"

#include <algorithm>
#include <string>

#include "base/interface_ptr.h"
#include "engine/effects/fx_keys.h"
#include "engine/effects/transition_ids.h"
#include "orvi/engine/transitions.h"
#include "platform/code_page.h"
#include "timeline/value_text.h"

namespace orvi {
namespace {

constexpr TextView kDefaultAudioTransition = u"KELVO_AudTr_LinearFade";
constexpr TextView kDefaultVideoTransition = u"HOV_PlugIn.dll\\DSP_TR_Fade";

bool IsAudioTransitionId(TextView id) {
    return id.starts_with(u"KELVO_AudTr_");
}

/// The transition under an identifier that the engine knows for its kind.
ORVI_TRANSITION_EX Playable(ORVI_TRANSITION_EX transition, TransitionKind kind) {
    if (kind == TransitionKind::Audio) {
        if (!IsAudioTransitionId(transition.m_szGuid)) {
            transition.m_szGuid = kDefaultAudioTransition;
            transition.m_params.clear();
        }
    } else if (transition.m_szGuid.empty()) {
        transition.m_szGuid = kDefaultVideoTransition;
    } else {
        ConvertTransitionId(transition);
    }
    return transition;
}

std::uint32_t BlockSize(const std::uint8_t* block) {
    return static_cast<std::uint32_t>(SizedBlock(block).size());
}

HRESULT SetValue(IKelvoParamValue& target, const _FX_PARAM& param) {
    const FxValue& value = param.Value;
    switch (param.ParamType) {
        case EngineParamType::Bool:
            return target.SetBool(value.dwValue);
        case EngineParamType::Int:
            return target.SetInt(value.nValue);
        case EngineParamType::UInt:
            return target.SetUInt(value.dwValue);
        case EngineParamType::Char:
            return target.SetChar(value.cValue);
        case EngineParamType::UChar:
            return target.SetUChar(value.byValue);
        case EngineParamType::Byte:
            return target.SetByte(value.byValue);
        case EngineParamType::Dword:
            return target.SetDword(value.dwValue);
        case EngineParamType::Long:
            return target.SetLong(value.nValue);
        case EngineParamType::LongLong:
            return target.SetLongLong(value.llValue);
        case EngineParamType::Float:
            return target.SetFloat(value.fValue);
        case EngineParamType::Double:
            return target.SetDouble(value.dValue);
        case EngineParamType::Color:
            return target.SetColor(value.dwValue);
        case EngineParamType::CharText:
            return target.SetCharText(value.pszText != nullptr ? value.pszText : "");
        case EngineParamType::WideText:
            return target.SetWideText(value.pwszText != nullptr ? value.pwszText : u"");
        case EngineParamType::Rect:
            return target.SetRect(&value.rect);
        case EngineParamType::LogFont:
            return target.SetLogFont(&value.font);
        case EngineParamType::Bytes:
            return target.SetBytes(value.pBlock, BlockSize(value.pBlock));
        case EngineParamType::Pointer:
            return target.SetPointer(value.pBlock, BlockSize(value.pBlock));
        default:  // No stored type name gives another type.
            return S_FALSE;
    }
}

void KeyToEngine(IKelvoParamKey& key, Time cnsTime, std::span<const _FX_PARAM> values) {
    key.SetTime(cnsTime);
    for (std::uint32_t index = 0; index < values.size(); ++index) {
        InterfacePtr<IKelvoParamValue> value;
        key.GetParam(index, value.Receive());
        if (value) {
            SetValue(*value, values[index]);
        }
    }
}

void ParamSetToEngine(IKelvoParamSet& set, const FxKeys& keys) {
    if (keys.keys.empty()) {
        set.Init(0, 0);
        return;
    }
    set.Init(static_cast<std::uint32_t>(keys.paramCount), static_cast<std::uint32_t>(keys.keys.size()));
    const std::size_t paramCount = std::min<std::size_t>(set.GetParamCount(), keys.paramCount);
    for (std::uint32_t index = 0; index < keys.keys.size(); ++index) {
        InterfacePtr<IKelvoParamKey> key;
        set.GetKey(index, key.Receive());
        if (key) {
            KeyToEngine(*key, keys.keys[index].cnsTime, keys.ValuesOf(keys.keys[index]).first(paramCount));
        }
    }
}

void CreateOnTrack(IKelvoTrackNode& track, const ORVI_TRANSITION_EX& transition, LoadBudget& budget) {
    const ENGINE_TIME_RANGE range{transition.m_cnsStart, transition.m_cnsStop};
    std::int32_t position = -1;
    InterfacePtr<IKelvoTransition> created;
    track.CreateTransition(&range, 0, IKelvoTransition::kIid, created.ReceiveVoid(), &position);
    if (!created) {
        return;
    }
    const std::string id = WideToAnsi(transition.m_szGuid);
    created->SetState(1);
    created->SetEffectId(id.c_str());

    InterfacePtr<IKelvoParamSet> set;
    created->GetParamSet(set.Receive());
    if (set) {
        ClipArena arena(&budget);
        const auto building = arena.Building("TRANSITION");
        ParamSetToEngine(*set, BuildFxKeys(transition.m_params, ValueRules::Old, arena));
        created->ApplyParamSet(set.Get());
    }
}

}  // namespace

void PushTransition(IKelvoEditEngine& engine, const ORVI_TRANSITION_EX& transition, std::int32_t track,
                    TransitionKind kind, LoadBudget& budget) {
    if (transition.m_cnsStart >= transition.m_cnsStop) {
        return;
    }
    const auto model = Query<IKelvoEditModel>(&engine);
    InterfacePtr<IKelvoTimelineNode> timelineNode;
    if (model) {
        model->GetTimelineNode(timelineNode.Receive());
    }
    InterfacePtr<IKelvoTrackNode> trackNode;
    if (timelineNode) {
        timelineNode->GetTrackNode(track, trackNode.Receive());
    }
    if (trackNode) {
        CreateOnTrack(*trackNode, Playable(transition, kind), budget);
    }
}

}  // namespace orvi
