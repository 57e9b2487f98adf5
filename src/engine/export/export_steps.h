// The steps that the exports of several kinds of clip share.
#pragma once

#include <cstdint>

#include "engine/build_context.h"
#include "engine/clip_insertion.h"
#include "engine/effects/transition_export.h"
#include "engine/engine_clip_info.h"
#include "engine/export/clip_export.h"
#include "engine/volume_envelope.h"
#include "timeline/clip.h"

namespace orvi {

/// Counts the clip as progress and begins its record.
CEngineClipInfo BeginRecord(BuildContext& context, const ORVI_CLIP_EX& clip, EngineClipType type);

/// The front of the target's track.
ClipPlace PlaceOf(const ExportTarget& target);

/// The track that the host is told of for a clip that stays out of the target.
std::uint32_t StoredTrackOf(const ExportTarget& target);

/// The id of the clip's library object.
std::uint32_t LibraryIdOf(const ORVI_CLIP_EX& clip);

/// Tells the host, through the clip, which medium is missing. False when there is no need or no object.
bool MarkMissingMedia(BuildContext& context, CEngineClipInfo& record, const Text& path);
/// The same for the black clip in the place of a video or a photo, which also keeps the clip's own user-data
/// type.
void MarkMissingVideo(BuildContext& context, CEngineClipInfo& record, const Text& path,
                      std::int32_t userDataType);

enum class UnknownEffects {
    Report,
    Ignore,
};

/// Hangs the clip's effects on the record, but for `except` and those that the plug-in host does not know.
void ExportEffects(BuildContext& context, const ORVI_CLIP_EX& clip, CEngineClipInfo& record,
                   UnknownEffects unknown, const ORVI_EFFECT_EX* except = nullptr);

/// Pushes those of a clip's transitions that still lie at their ends of it. They go before the clip.
void PushTransitions(BuildContext& context, const ClipTransitions& transitions, const ENGINE_CLIP_INFO& info,
                     std::int32_t track, TransitionKind kind);

void AddVolumeKeys(VolumeEnvelope& envelope, const ORVI_EFFECT_EX& effect);

/// The correction that a stored video or audio clip gets on its way in: an unknown speed is worked out.
bool CompleteSpeed(ENGINE_CLIP_INFO& info);

template <class Part>
void SetMediaRange(Part& part, const ORVI_CLIP_EX& clip) {
    part.cnsInPoint = clip.m_cnsMediaStart;
    part.cnsOutPoint = clip.m_cnsMediaStop;
}

template <class Part>
void SetPiP(Part& part, const ClipPiP& clip, ClipArena& arena) {
    part.pPipBuffer = arena.CopyBytes(clip.m_pipParam);
    part.dwPipBufferSize = static_cast<std::uint32_t>(clip.m_pipParam.size());
}

template <class Part>
void SetAspect(Part& part, const ClipAspect& clip) {
    part.AspectRatioX = static_cast<std::int32_t>(clip.m_dwAspectX);
    part.AspectRatioY = static_cast<std::int32_t>(clip.m_dwAspectY);
}

}  // namespace orvi
