#include "legacy/build/clip_transitions.h"

#include "engine/clip_record.h"
#include "engine/effects/effect_export.h"
#include "engine/effects/fx_keys.h"
#include "engine/frame_grid.h"
#include "legacy/build/track_transitions.h"
#include "platform/code_page.h"

namespace orvi {
namespace {

constexpr const char* kNoEffectTransition = "HOV_PLUGIN.DLL\\DSP_TR_NoEffect";

/// The transitions that a clip begins and ends with; null for none.
struct ClipEnds {
    const ORVI_TRANSITION* incoming = nullptr;
    const ORVI_TRANSITION* outgoing = nullptr;
};

/// A progress that runs from 0 to 1.
FxKeys MakeRamp(TimeRange range, ClipArena& arena) {
    const FxKeys ramp = MakeFxKeys(2, 1, arena);
    const auto setKey = [](ENGINE_FX_KEY& key, Time time, float progress) {
        key.cnsTime = time;
        key.pParams->ParamType = EngineParamType::Float;
        key.pParams->ParamValid = 1;
        key.pParams->Value.fValue = progress;
    };
    setKey(ramp.keys.front(), range.begin, 0);
    setKey(ramp.keys.back(), range.end, 1);
    return ramp;
}

/// A current project hands its transitions to the engine through a parameter set, which makes every value
/// valid, also those that a parameter of fewer key frames leaves out. So are they here, or a load of the saved
/// project would not give back what the engine held.
void MakeEveryValueValid(const FxKeys& keys) {
    for (const ENGINE_FX_KEY& key : keys.keys) {
        for (_FX_PARAM& value : keys.ValuesOf(key)) {
            value.ParamValid = 1;
        }
    }
}

void FillTransitionParams(ENGINE_TRANSITION_INFO& info, const ORVI_TRANSITION& transition, ClipArena& arena) {
    const auto building = arena.Building("TRANSITION");
    const FxKeys keys = BuildFxKeys(transition.m_params, ValueRules::Old, arena);
    MakeEveryValueValid(keys);
    SetFxKeys(info, keys.keys.empty() ? MakeRamp({info.cnsTLBegin, info.cnsTLEnd}, arena) : keys);
}

void FillTransition(OldBuild& build, ENGINE_TRANSITION_INFO& info, const ORVI_TRANSITION& transition,
                    TimeRange range, ClipArena& arena) {
    info.FxID = IsEffectAvailable(build.Media().modules, transition.m_szGuid)
                    ? arena.CopyText(WideToAnsi(transition.m_szGuid))
                    : kNoEffectTransition;
    info.cnsTLBegin = range.begin;
    info.cnsTLEnd = range.end;
    FillTransitionParams(info, transition, arena);
}

void SetOutgoingTransition(OldBuild& build, const ClipPlace& place, const ORVI_TRANSITION& transition) {
    if (place.track < 0 || build.Engine().GetClipCount(place.track, kCurrentTimeline) <= place.position) {
        return;
    }
    CEngineClipInfo record(build.context.Records());
    if (Failed(record.ReadFromEngine(build.Engine(), place.track, place.position))) {
        return;
    }
    const EngineClipType type = record.Info().dwClipType;
    if (type == TYPE_MASTER_VIDEO || type == TYPE_TEMPLATE || type == TYPE_VIRTUALCUT) {
        const LoadOptions& options = build.context.options;
        const TimeRange range{SnapTime(options, transition.m_cnsStart),
                              SnapTime(options, transition.m_cnsStop)};
        FillTransition(build, *PostTransitionOf(record.Info()), transition, range, record.Arena());
        UpdateEngineClip(build.context, record, place);
    }
}

/// Track A holds only the transitions that begin and end the film; those between two clips are on track B.
ClipEnds EndsOnTrackA(const MainClip& main, EngineClipType type) {
    const Time begin = main.clip.m_cnsStart;
    const Time end = main.clip.m_cnsStop;
    if (type == TYPE_VIRTUALCUT) {
        return {main.transitions.LastStartingAt(begin), main.transitions.LastStoppingAt(end, begin)};
    }

    ClipEnds ends;
    std::span<const ORVI_TRANSITION> rest = main.track.m_transitions;
    if (!rest.empty() && rest.front().m_cnsStart == begin) {
        ends.incoming = &rest.front();
        rest = rest.subspan(1);
    } else if (rest.size() != 1) {
        rest = {};
    }
    if (rest.empty()) {
        ends.outgoing = type == TYPE_TEMPLATE ? main.transitions.LastStoppingAt(end) : nullptr;
    } else if (begin < rest.front().m_cnsStart && rest.front().m_cnsStart < end) {
        ends.outgoing = &rest.front();
    }
    return ends;
}

}  // namespace

void SetTransitions(OldBuild& build, const MainClip& main, CEngineClipInfo& record) {
    ENGINE_CLIP_INFO& info = record.Info();
    const auto set = [&](ENGINE_TRANSITION_INFO* slot, const ORVI_TRANSITION* transition) {
        if (slot != nullptr && transition != nullptr) {
            FillTransition(build, *slot, *transition, {transition->m_cnsStart, transition->m_cnsStop},
                           record.Arena());
        }
    };

    if (main.onTrackA) {
        const ClipEnds ends = EndsOnTrackA(main, info.dwClipType);
        set(PreTransitionOf(info), ends.incoming);
        set(PostTransitionOf(info), ends.outgoing);
        return;
    }
    set(PostTransitionOf(info), main.transitions.FirstStoppingAt(main.clip.m_cnsStop));
    // Without an A clip of its own, it leaves the clip before it as it is, as a last A clip does.
    const ORVI_TRANSITION* incoming = main.transitions.FirstStartingAt(main.clip.m_cnsStart);
    if (main.paired && incoming != nullptr) {
        SetOutgoingTransition(build, {main.engineTrack, main.Place().position - 1}, *incoming);
    }
}

}  // namespace orvi
