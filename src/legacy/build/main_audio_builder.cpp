// The sound of the main video, which follows its picture.
#include "base/number_text.h"
#include "engine/media_fill.h"
#include "engine/user_data/defaults.h"
#include "legacy/build/audio_builders.h"
#include "legacy/build/audio_medium.h"
#include "legacy/build/audio_params.h"
#include "legacy/build/clip_medium.h"
#include "legacy/build/clip_sound.h"
#include "project/media_path.h"

namespace orvi {
namespace {

constexpr char kLinearFade[] = "KELVO_AudTr_LinearFade";

/// The picture of a relinked medium has been fitted to the new file, and the sound must stay with it.
void TakeFileOfPicture(OldBuild& build, const MainClip& main, CEngineClipInfo& record) {
    const PictureClip picture(build, {build.slots.mainVideo, main.Place().position});
    const VideoClipPart* video = picture.Video();
    if (video == nullptr || video->pwszFileName == nullptr) {
        return;
    }
    AudioClipPart& audio = record.Info().audio;
    audio.pwszFileName = record.Arena().CopyText(ViewOf(video->pwszFileName));
    audio.cnsInPoint = video->cnsInPoint;
    audio.cnsOutPoint = video->cnsOutPoint;
}

void SetMedium(OldBuild& build, const MainClip& main, const ORVI_MEDIA_SOURCE& source, CEngineClipInfo& record,
               AudioUserData& userData) {
    if (source.m_szPath.empty() || !(source.m_bProbed || source.m_bLocated)) {
        SetStoredAudioRange(main.clip, record);
        MarkSoundIfNamingNoFile(build, main.clip, record);
        return;
    }
    if (source.m_bLocated) {
        SetAudioSourceRange(main.clip, source, record);
    } else {
        SetStoredAudioRange(main.clip, record);
    }
    userData.dwVRClipIndex = SetAudioFile(record, source.m_szPath).value_or(0);
    if (source.m_bLocated) {
        TakeFileOfPicture(build, main, record);
    }
}

void TakeUserDataOfPicture(OldBuild& build, const MainClip& main, AudioUserData& userData) {
    const PictureClip picture(build, TrackBefore(main.Place()));
    if (const VideoUserData* pictureData = picture.UserData()) {
        userData.fSpeedFactor = pictureData->fSpeedFactor;
        WriteField(userData.szAlias, ReadField(pictureData->szAlias));
        userData.cnsSceneBegin = picture.Video()->cnsSceneBegin;
        userData.cnsSceneEnd = picture.Video()->cnsSceneEnd;
    }
}

ENGINE_TRANSITION_INFO LinearFade(Time end, Time length) {
    ENGINE_TRANSITION_INFO fade{};
    fade.FxID = length > 0 ? kLinearFade : nullptr;
    fade.cnsTLBegin = SaturatingSubtract(end, length);
    fade.cnsTLEnd = end;
    return fade;
}

/// Only the first clip of the A track fades in by itself; every other does so with the fade-out of the clip
/// before it.
void ReadCrossFadesAndGain(const MainClip& main, const ORVI_EFFECT& effect, AudioClipPart& audio) {
    for (const ORVI_PARAM& param : effect.m_params) {
        if (param.m_szName == u"CROSSFADEIN" && main.onTrackA && main.rank == 0) {
            const Time length = FadeRangeOf(param).end;
            audio.PreTransition = LinearFade(length, length);
        } else if (param.m_szName == u"CROSSFADEOUT") {
            audio.PostTransition = LinearFade(main.clip.m_cnsStop, FadeRangeOf(param).Length());
        } else if (param.m_szName == kGainParam) {
            audio.fGain = ParseFloat(param.m_szValue);
        }
    }
}

/// A clip without effects gets the default envelope too, which a load of the saved project would give it.
void SetMuteAndVolume(const InsertedSound& inserted, const ORVI_CLIP& clip) {
    inserted.SetMute(clip.m_bMute);
    if (!clip.m_effects.empty()) {
        inserted.RemoveVolumeKeys();
        for (const ORVI_EFFECT& effect : clip.m_effects) {
            inserted.AddVolumeKeys(effect);
        }
    }
    inserted.SetDefaultVolumeKeys();
}

/// The sound of a missing file is left out, as is one of no library object. A medium that names no file has
/// nothing to be found: its sound stands in for what the project stored, as music does, so that the host learns
/// of it.
bool IsBuilt(const OldBuild& build, const ORVI_MEDIA_SOURCE* source) {
    return source != nullptr && (source->IsPresent() || build.Media().NamesNoFile(source->m_szPath));
}

}  // namespace

void BuildMainAudioClip(OldBuild& build, const MainClip& main) {
    const ORVI_CLIP& clip = main.clip;
    const ORVI_MEDIA_SOURCE* source = FindMediaSource(build, clip);
    // The dummy stands for silence, which no save needs to hold.
    if (source != nullptr && source->m_szPath == kAudioDummy) {
        return;
    }
    if (!IsBuilt(build, source)) {
        ReportClipNotBuilt(build.context, main.track.m_nId, clip.m_cnsStart);
        return;
    }
    CEngineClipInfo record(build.context.Records(), TYPE_AUDIO, clip.m_cnsStart, clip.m_cnsStop);
    AudioUserData& userData = InitAudioUserData(record, EngineUserDataType::Audio);
    // A medium that names no file has nothing to confirm.
    if (!build.Media().NamesNoFile(source->m_szPath) &&
        !build.Host().ConfirmFile(source->m_szPath, source->m_types)) {
        record.Info().bValid = 0;
    }
    SetMedium(build, main, *source, record, userData);
    for (const ORVI_EFFECT& effect : clip.m_effects) {
        ReadCrossFadesAndGain(main, effect, record.Info().audio);
    }
    TakeUserDataOfPicture(build, main, userData);
    AudioReverseFromParams(clip, record);

    if (Succeeded(InsertMediaClip(build, record, main.Place(), main.track.m_nId, clip.m_bMute))) {
        SetMuteAndVolume(InsertedSound(build, main.Place(), record.Info()), clip);
    }
}

}  // namespace orvi
