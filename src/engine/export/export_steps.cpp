/*
 * Holds the steps from which the exports of the clip kinds are put together. An export begins a
 * record, hangs media marks and effects on it, pushes the transitions, and then inserts it at the
 * place that its target gives. Memory for the effects comes from the record's arena and so lives
 * as long as the record. Progress, host notices and the budget are shared through the build
 * context.
 */
#include "engine/export/export_steps.h"

#include <span>
#include <vector>

#include "base/number_text.h"
#include "engine/clip_record.h"
#include "engine/clip_speed.h"
#include "engine/effects/effect_export.h"

namespace orvi {

CEngineClipInfo BeginRecord(BuildContext& context, const ORVI_CLIP_EX& clip, EngineClipType type) {
    context.CountProgress();
    return {context.Records(), type, clip.m_cnsStart, clip.m_cnsStop};
}

ClipPlace PlaceOf(const ExportTarget& target) {
    // Position 0 is what lets the callers work from the last clip to the first and still end in
    // the stored order.
    return {.track = target.track, .position = 0, .collage = target.collage};
}

std::uint32_t StoredTrackOf(const ExportTarget& target) {
    // A stored place of 0 counts as known; only an absent one falls back to the target's track.
    return target.storedTrack.value_or(static_cast<std::uint32_t>(target.track));
}

std::uint32_t LibraryIdOf(const ORVI_CLIP_EX& clip) {
    return static_cast<std::uint32_t>(clip.m_nIdRef);
}

bool MarkMissingMedia(BuildContext& context, CEngineClipInfo& record, const Text& path) {
    IKelvoClipAttributes* object = record.Object();
    if (context.options.converted || object == nullptr) {
        return false;
    }
    object->SetInt32(ClipAttr_MissingMedia, 1);
    object->SetString(ClipAttr_MissingMediaPath, path.c_str());
    return true;
}

void MarkMissingVideo(BuildContext& context, CEngineClipInfo& record, const Text& path,
                      std::int32_t userDataType) {
    // True also means that the record has an object, so it needs no second test.
    if (MarkMissingMedia(context, record, path)) {
        record.Object()->SetInt32(ClipAttr_OriginalUserDataType, userDataType);
    }
}

// Works in two passes, because the array is made once, with its final size. For stored effects A,
// B and C the first pass collects C, B, A, and the second reads that backwards, so the record gets
// A, B, C.
void ExportEffects(BuildContext& context, const ORVI_CLIP_EX& clip, CEngineClipInfo& record,
                   UnknownEffects unknown, const ORVI_EFFECT_EX* except) {
    // The host hears of the last effect first.
    std::vector<const ORVI_EFFECT_EX*> available;
    for (auto effect = clip.m_effects.rbegin(); effect != clip.m_effects.rend(); ++effect) {
        // Compared by address: `except` has to point into this clip's own list, as an equal copy
        // would not be skipped.
        if (&*effect == except) {
            continue;
        }
        if (IsEffectAvailable(context.media.modules, effect->m_szGuid)) {
            available.push_back(&*effect);
        } else if (unknown == UnknownEffects::Report) {
            context.media.host.ReportToHost(HostNotice_EffectUnknown, effect->m_szGuid);
        }
    }

    const std::span<ENGINE_EFFECT_INFO> effects =
        record.Arena().MakeArray<ENGINE_EFFECT_INFO>(available.size());
    auto stored = available.rbegin();
    for (ENGINE_EFFECT_INFO& effect : effects) {
        effect = ExportEffect(context.media.modules, **stored++, record.Arena());
    }
    SetEffects(record.Info(), effects);
}

void PushTransitions(BuildContext& context, const ClipTransitions& transitions, const ENGINE_CLIP_INFO& info,
                     std::int32_t track, TransitionKind kind) {
    for (const bool isPre : {true, false}) {
        const auto& transition = isPre ? transitions.m_preTransition : transitions.m_postTransition;
        // The range is the record's, so its times have to be set before this is called.
        if (transition && transition->MatchesClipRange(info.cnsTLBegin, info.cnsTLEnd, isPre)) {
            PushTransition(context.engine, *transition, track, kind, context.budget);
        }
    }
}

void AddVolumeKeys(VolumeEnvelope& envelope, const ORVI_EFFECT_EX& effect) {
    for (const ORVI_PARAM_EX& param : effect.m_params) {
        if (param.m_szName != kVolumeKeysParam) {
            continue;
        }
        for (const ORVI_LINEAR_EX& key : param.m_keys) {
            // Tested before the key is added. With three keys the counts 0, 1 and 2 make the third
            // one the last, provided that the envelope had no added keys at the start.
            const bool isLast = static_cast<std::size_t>(envelope.AddedKeyCount()) + 1 == param.m_keys.size();
            envelope.AddKey(key.m_cnsTime, ParseFloat(key.m_szValue), isLast);
        }
    }
}

// Has the form of a correction step for the insertion, and reports success whatever the speed was.
bool CompleteSpeed(ENGINE_CLIP_INFO& info) {
    FillSpeedFactor(info);
    return true;
}

}  // namespace orvi
