/*
 * Places a stored transition on a track of the engine's timeline. PushTransition finds the track
 * node, PlayableForm settles which identifier and parameters to use, and CreateOnTrack makes the
 * transition and hands over its values. Those values pass through the same typed key table as an
 * effect's, built under the old rules, and are then set one by one through the engine's
 * interfaces. An interface that the engine does not supply ends that step quietly, and whatever
 * was done before it stays.
 */
#include "engine/effects/transition_export.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string>

#include "base/interface_ptr.h"
#include "base/saturating.h"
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

/// What the engine is given of a transition: an identifier that it knows for the kind, and the parameters.
struct Playable {
    // These views point into the stored transition or at a constant, so the stored transition has
    // to outlive this object.
    TextView storedId;
    std::span<const ORVI_PARAM_EX> storedParams;
    /// A variant's family form, which adds a parameter to a copy of the others. The two views are taken from it
    /// when asked, so that moving the object leaves them nothing to dangle from.
    std::optional<ORVI_TRANSITION_EX> family;

    TextView Id() const { return family ? TextView(family->m_szGuid) : storedId; }
    std::span<const ORVI_PARAM_EX> Params() const {
        return family ? std::span<const ORVI_PARAM_EX>(family->m_params) : storedParams;
    }
};

std::size_t CopyBytes(const ORVI_TRANSITION_EX& transition) {
    std::size_t bytes = sizeof(transition);
    for (const ORVI_PARAM_EX& param : transition.m_params) {
        // Two parameters with three key frames each count as one transition, two parameters and
        // six key frames. Saturation keeps huge counts from wrapping to a small sum.
        const std::size_t keyBytes = SaturatingMultiply(param.m_keys.size(), sizeof(ORVI_LINEAR_EX));
        bytes = SaturatingAdd(bytes, SaturatingAdd(sizeof(param), keyBytes));
    }
    return bytes;
}

/// Refers to the stored transition wherever it can, so that only a variant's parameters are copied.
Playable PlayableForm(const ORVI_TRANSITION_EX& transition, TransitionKind kind, LoadBudget& budget) {
    if (kind == TransitionKind::Audio) {
        // An audio track cannot take a video transition, so a foreign identifier is replaced by
        // the default fade. The stored parameters belong to the other transition and are dropped
        // with it.
        if (!IsAudioTransitionId(transition.m_szGuid)) {
            return {kDefaultAudioTransition, {}, {}};
        }
    } else if (transition.m_szGuid.empty()) {
        // Here the stored parameters are kept, though the identifier is the default one.
        return {kDefaultVideoTransition, transition.m_params, {}};
    } else if (BecomesItsFamily(transition)) {
        const LoadBudget::ElementScope building(&budget, "TRANSITION");
        // Charged before the copy is made, so the budget is asked before the memory is used.
        budget.Take(CopyBytes(transition));
        // ConvertTransitionId changes the transition it is given, so it works on a copy. The two
        // empty views are never read while `family` is set.
        Playable playable{{}, {}, transition};
        ConvertTransitionId(*playable.family);
        return playable;
    }
    return {transition.m_szGuid, transition.m_params, {}};
}

std::uint32_t BlockSize(const std::uint8_t* block) {
    return static_cast<std::uint32_t>(SizedBlock(block).size());
}

HRESULT SetValue(IKelvoParamValue& target, const _FX_PARAM& param) {
    const FxValue& value = param.Value;
    // The type selects the field as well as the setter, because the fields of a value share their
    // storage.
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
            // The old rules turn an empty 8-bit text into null, and the engine is given an empty
            // text in its place.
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
            // S_FALSE is a success code; the engine's value is simply left as it was.
            return S_FALSE;
    }
}

void KeyToEngine(IKelvoParamKey& key, Time cnsTime, std::span<const _FX_PARAM> values) {
    key.SetTime(cnsTime);
    for (std::uint32_t index = 0; index < values.size(); ++index) {
        InterfacePtr<IKelvoParamValue> value;
        key.GetParam(index, value.Receive());
        // A value that the engine does not supply is skipped, and the ones after it are still set.
        if (value) {
            SetValue(*value, values[index]);
        }
    }
}

void ParamSetToEngine(IKelvoParamSet& set, const FxKeys& keys) {
    // The case of the default audio fade: without parameters there are no keys, and the engine
    // gets an empty set.
    if (keys.keys.empty()) {
        set.Init(0, 0);
        return;
    }
    set.Init(static_cast<std::uint32_t>(keys.paramCount), static_cast<std::uint32_t>(keys.keys.size()));
    // The set may end up with fewer parameters than it was asked for. If eight are wanted and it
    // reports six, only the first six of each key are handed over.
    const std::size_t paramCount = std::min<std::size_t>(set.GetParamCount(), keys.paramCount);
    for (std::uint32_t index = 0; index < keys.keys.size(); ++index) {
        InterfacePtr<IKelvoParamKey> key;
        set.GetKey(index, key.Receive());
        if (key) {
            KeyToEngine(*key, keys.keys[index].cnsTime, keys.ValuesOf(keys.keys[index]).first(paramCount));
        }
    }
}

void CreateOnTrack(IKelvoTrackNode& track, const ENGINE_TIME_RANGE& range, const Playable& transition,
                   LoadBudget& budget) {
    std::int32_t position = -1;
    InterfacePtr<IKelvoTransition> created;
    track.CreateTransition(&range, 0, IKelvoTransition::kIid, created.ReceiveVoid(), &position);
    if (!created) {
        return;
    }
    // Held in a variable because the engine is given a pointer into it.
    const std::string id = WideToAnsi(transition.Id());
    created->SetState(1);
    created->SetEffectId(id.c_str());

    InterfacePtr<IKelvoParamSet> set;
    created->GetParamSet(set.Receive());
    if (set) {
        // The arena lasts until the end of this block, so the values are still there while the set
        // is filled and applied. Applying comes last, once every key is in the set.
        ClipArena arena(&budget);
        const auto building = arena.Building("TRANSITION");
        ParamSetToEngine(*set, BuildFxKeys(transition.Params(), ValueRules::Old, arena));
        created->ApplyParamSet(set.Get());
    }
}

}  // namespace

void PushTransition(IKelvoEditEngine& engine, const ORVI_TRANSITION_EX& transition, std::int32_t track,
                    TransitionKind kind, LoadBudget& budget) {
    // An empty or reversed range puts nothing on the track.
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
        const ENGINE_TIME_RANGE range{transition.m_cnsStart, transition.m_cnsStop};
        // The playable form is made only once the track is found, so a variant is not copied for
        // nothing. It is a temporary that lasts until CreateOnTrack returns.
        CreateOnTrack(*trackNode, range, PlayableForm(transition, kind, budget), budget);
    }
}

}  // namespace orvi
