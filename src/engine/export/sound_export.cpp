// Audio and SmartSound clips.
#include "engine/attributes/attribute_export.h"
#include "engine/clip_record.h"
#include "engine/export/clip_export.h"
#include "engine/export/export_steps.h"
#include "engine/frame_grid.h"
#include "engine/media_fill.h"
#include "engine/user_data/defaults.h"
#include "engine/user_data/fill.h"
#include "project/media_path.h"

namespace orvi {
namespace {

/// From this version on, a lip-synced project stores its sound finer than the frames.
constexpr std::int32_t kFirstVersionWithSubframeSound = 1100;

/// Without its file the clip still keeps its own range, so that a save stores what was loaded.
void FillMissingFile(BuildContext& context, const ORVI_CLIP_Audio& clip, const ORVI_MEDIA_SOURCE& source,
                     CEngineClipInfo& record) {
    // No file name is set here; the mark on the object carries the path instead.
    SetMediaRange(record.Info().audio, clip);
    MarkMissingMedia(context, record, source.m_szPath.str());
}

void FillPresentFile(BuildContext& context, const ORVI_CLIP_Audio& clip, const ORVI_MEDIA_SOURCE& source,
                     CEngineClipInfo& record) {
    const HostLink& host = context.media.host;
    // A file that the host does not confirm does not keep the clip out: it goes on with its range
    // but without a file, and the host is told.
    if (!host.ConfirmFile(source.m_szPath, source.m_types)) {
        SetMediaRange(record.Info().audio, clip);
        host.ReportToHost(HostNotice_AudioSkipped, source.m_szPath);
    } else if (source.m_bProbed) {
        SetMediaRange(record.Info().audio, clip);
        SetAudioFile(record, source.m_szPath);
    }
}

// All four conditions have to hold, else the clip is snapped. A project of version 1099 always
// snaps; one of 1100 keeps its times only with lip sync, without the whole-frames option, and at a
// frame rate that does not differ.
bool KeepsStoredTimes(const BuildContext& context, const ExportTarget& target) {
    return context.media.state.traits.version >= kFirstVersionWithSubframeSound && context.HasLipSync() &&
           !context.options.wholeFrames && !FrameRateDiffers(context.options, target.frameRate);
}

/// Mute and volume are set by position, so for a clip that stayed out they would hit its neighbour.
bool InsertSound(BuildContext& context, const ORVI_CLIP_EX& clip, CEngineClipInfo& record,
                 const ClipPlace& place, const InsertSteps& steps = {}) {
    if (Failed(InsertEngineClip(context, record, place, steps))) {
        return false;
    }
    context.engine.SetClipMute(place.track, place.position, clip.m_bMute ? 1 : 0);
    // The length comes from the record and not from the stored clip, and is read after the
    // insertion.
    VolumeEnvelope envelope(context, place, LengthOf(record.Info()));
    // Only the first effect is searched for volume keys.
    if (!clip.m_effects.empty()) {
        AddVolumeKeys(envelope, clip.m_effects.front());
    }
    // Also runs for a clip without effects, which has added no keys of its own.
    envelope.SetDefaultVolumeKeys();
    return true;
}

}  // namespace

// A missing file and a missing library object are different cases: the first still gives a clip in
// the engine, marked as missing, while the second gives none and returns false.
bool ExportToEngine(BuildContext& context, const ORVI_CLIP_Audio& clip, const ExportTarget& target) {
    CEngineClipInfo record = BeginRecord(context, clip, TYPE_AUDIO);
    const ORVI_MEDIA_SOURCE* source = context.media.sources.FindMediaSource(LibraryIdOf(clip));
    if (source == nullptr) {
        // Without its library object there is nothing that it could play, not even a stand-in.
        ReportClipNotBuilt(context, StoredTrackOf(target), clip.m_cnsStart);
        return false;
    }
    // A source that counts as present but whose path names no file is treated as missing too.
    if (source->IsPresent() && !context.media.NamesNoFile(source->m_szPath)) {
        FillPresentFile(context, clip, *source, record);
    } else {
        FillMissingFile(context, clip, *source, record);
    }
    SetSound(record.Info(), clip);
    FillUserData(context, clip, record);
    // Comes after BeginRecord, which sets the times that the transitions are matched against, and
    // before the insertion, as the engine needs transitions ahead of their clip.
    PushTransitions(context, clip, record.Info(), target.track, TransitionKind::Audio);
    // Without an object the components are left out, but the insertion is still tried.
    if (IKelvoClipAttributes* object = record.Object()) {
        ComponentsToEngine(context, clip, *object);
    }
    // Snapping is the rule and keeping the stored times the exception, hence the negation.
    return InsertSound(context, clip, record, PlaceOf(target),
                       {.snap = !KeepsStoredTimes(context, target),
                        .correct = CompleteSpeed,
                        .storedTrack = target.storedTrack});
}

// Takes its file from the library's SmartSound objects and not from the media sources, and pushes
// no transitions.
bool ExportToEngine(BuildContext& context, const ORVI_CLIP_SmartSound& clip, const ExportTarget& target) {
    CEngineClipInfo record = BeginRecord(context, clip, TYPE_SMARTSOUND);
    SmartSoundClipPart& smartSound = record.Info().smartSound;
    SetSound(record.Info(), clip);
    smartSound.dwVFlag = clip.m_dwVFlag;
    // An unknown id is no failure here: the file name stays unset and the host is still asked
    // below.
    if (const CORVISmartSoundObject* object = context.Library().FindSmartSoundObject(LibraryIdOf(clip))) {
        smartSound.pwszFileName = record.Arena().CopyText(object->m_szPath);
    }
    // This notice is also a question: an answer of 0 keeps the clip out. It is asked before
    // anything reaches the engine, so there is nothing to undo.
    if (context.media.host.ReportToHost(HostNotice_SmartSoundClip, ViewOf(smartSound.pwszFileName)) == 0) {
        return false;
    }
    InitAudioUserData(record, EngineUserDataType::SmartSound);
    FillUserData(context, clip, record);
    // Names only the stored track, so snapping and correction stay at their defaults, unlike for
    // audio.
    return InsertSound(context, clip, record, PlaceOf(target), {.storedTrack = target.storedTrack});
}

}  // namespace orvi
