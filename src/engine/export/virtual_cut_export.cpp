// Clips that play another timeline.
#include <algorithm>

#include "engine/clip_record.h"
#include "engine/export/clip_export.h"
#include "engine/export/export_steps.h"
#include "engine/user_data/fill.h"

namespace orvi {
namespace {

// A virtual cut may lie on a picture or a sound track, so the kind is asked of the engine instead
// of taken from the clip. The track type is read only after the query succeeds; a failed query
// counts as Video.
TransitionKind TransitionKindOf(IKelvoEditEngine& engine, std::int32_t track) {
    ENGINE_TRACK_INFO info{};
    const bool isAudio = Succeeded(engine.GetTrackInfo(track, &info, kCurrentTimeline)) &&
                         info.dwTrackType == EngineTrackType::Audio;
    return isAudio ? TransitionKind::Audio : TransitionKind::Video;
}

/// A save puts it behind the picture's effects; null when the clip has none.
const ORVI_EFFECT_EX* FindVolumeEffect(const ORVI_CLIP_VirtualCut& clip) {
    // The first match wins, by identifier in any letter case or by the presence of the volume keys
    // parameter. The result points into the clip's own effects, so it holds while that list stays
    // as it is.
    const auto found =
        std::find_if(clip.m_effects.begin(), clip.m_effects.end(), [](const ORVI_EFFECT_EX& effect) {
            return EqualsNoCase(effect.m_szGuid, kVolumeEffectId) ||
                   FindParam(effect.m_params, kVolumeKeysParam) != nullptr;
        });
    return found != clip.m_effects.end() ? &*found : nullptr;
}

}  // namespace

bool ExportToEngine(BuildContext& context, const ORVI_CLIP_VirtualCut& clip, const ExportTarget& target) {
    CEngineClipInfo record = BeginRecord(context, clip, TYPE_VIRTUALCUT);
    ENGINE_CLIP_INFO& info = record.Info();
    const std::int32_t played = context.Library().GetVirtualCutTimeline(
        LibraryIdOf(clip), static_cast<std::uint32_t>(context.baseTimeline));
    // The same timeline number is noted below as the source of the pending entry.
    info.virtualCut.dwRefTimeline = static_cast<std::uint32_t>(played);
    SetMediaRange(info.virtualCut, clip);
    SetAspect(info.virtualCut, clip);
    SetPiP(info.virtualCut, clip, record.Arena());
    SetSound(info, clip);
    FillUserData(context, clip, record);
    // Without a transition the engine is not asked for the track's type.
    if (clip.m_preTransition || clip.m_postTransition) {
        PushTransitions(context, clip, info, target.track, TransitionKindOf(context.engine, target.track));
    }
    const ORVI_EFFECT_EX* volume = FindVolumeEffect(clip);
    ExportEffects(context, clip, record, UnknownEffects::Ignore, volume);

    // The clip has to be in the engine before its volume keys, which are addressed to its place
    // there.
    const HRESULT result =
        InsertEngineClip(context, record, PlaceOf(target), {.storedTrack = target.storedTrack});
    // Only S_OK queues the clip; another success code queues nothing but still adds the volume
    // keys and returns true.
    if (result == S_OK) {
        // A clip's id is its position in its track, where it lies once the whole track is in.
        context.pendingVirtualCuts[context.currentTimeline].push_back({.timeline = context.currentTimeline,
                                                                       .sourceTimeline = played,
                                                                       .track = target.track,
                                                                       .clip = clip.m_nId});
    }
    if (Succeeded(result) && volume != nullptr) {
        VolumeEnvelope envelope(context, PlaceOf(target), LengthOf(info));
        AddVolumeKeys(envelope, *volume);
    }
    return Succeeded(result);
}

}  // namespace orvi
