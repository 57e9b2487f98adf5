// The three kinds of sound in a storyboard.
#include <algorithm>

#include "engine/clip_record.h"
#include "engine/export/export_steps.h"
#include "engine/media_probe.h"
#include "engine/user_data/defaults.h"
#include "legacy/binary/storyboard_clips.h"
#include "platform/path.h"
#include "project/media_path.h"

namespace orvi {
namespace {

/// Sound plays at no more than twice its speed, and no less than half.
constexpr Time kSpeedLimit = 2;
constexpr double kFastest = kSpeedLimit;
constexpr double kSlowest = 1 / kFastest;

void SetFile(CEngineClipInfo& record, TextView path, const LegacyAudioRecord& stored) {
    AudioClipPart& audio = record.Info().audio;
    audio.pwszFileName = record.Arena().CopyText(path);
    audio.cnsInPoint = stored.m_cnsInPoint;
    audio.cnsOutPoint = stored.m_cnsOutPoint;
}

void TrimLegacyAudioToMedia(AudioClipPart& audio, Time duration) {
    const Time length = SaturatingSubtract(audio.cnsOutPoint, audio.cnsInPoint);
    if (length > duration || audio.cnsOutPoint > duration) {
        audio.cnsInPoint = length > duration ? 0 : SaturatingSubtract(duration, length);
        audio.cnsOutPoint = duration;
    }
}

void LimitLegacyAudioRatio(ENGINE_CLIP_INFO& info) {
    const Time clipLength = LengthOf(info);
    const Time mediaLength = MediaRangeOf(info).Length();
    if (clipLength == 0) {
        return;
    }
    const double speed = static_cast<double>(mediaLength) / static_cast<double>(clipLength);
    if (speed < kSlowest) {
        info.cnsTLEnd = SaturatingAdd(info.cnsTLBegin, SaturatingMultiply(mediaLength, kSpeedLimit));
    } else if (speed > kFastest) {
        info.audio.cnsOutPoint =
            SaturatingAdd(info.audio.cnsInPoint, SaturatingMultiply(clipLength, kSpeedLimit));
    }
}

/// A clip gets one fade at most.
void SetFadeAndGain(AudioClipPart& audio, const LegacyAudioRecord& stored) {
    if ((stored.m_dwFadeFlags & LegacyFade_In) != 0) {
        audio.bApplyFadIn = 1;
        audio.cnsFadeInDuration = stored.m_cnsFadeIn;
    } else if ((stored.m_dwFadeFlags & LegacyFade_Out) != 0) {
        audio.bApplyFadOut = 1;
        audio.cnsFadeOutDuration = stored.m_cnsFadeOut;
    }
    audio.fGain = stored.m_fGain;
}

/// Skips what the clip before has covered of a scene's added sound, and ends it with its clip and its file.
/// False when the file ends before it would begin.
bool FitAddedSound(SiblingModules& modules, ENGINE_CLIP_INFO& info, const LegacySceneRecord& scene,
                   Time sceneBegin) {
    AudioClipPart& audio = info.audio;
    const Time delay = AtSceneSpeed(scene, SaturatingSubtract(info.cnsTLBegin, sceneBegin));
    const bool outlastsClip = AtSceneSpeed(scene, audio.cnsOutPoint) > LengthOf(info);
    audio.cnsInPoint = SaturatingAdd(audio.cnsInPoint, delay);
    audio.cnsOutPoint = outlastsClip
                            ? SaturatingAdd(audio.cnsInPoint,
                                            Truncate(static_cast<double>(LengthOf(info)) * scene.m_fSpeedRatio))
                            : SaturatingAdd(audio.cnsOutPoint, delay);

    const std::optional<Time> duration = GetClipMediaDuration(modules, info);
    audio.cnsOutPoint = std::min(audio.cnsOutPoint, duration.value_or(audio.cnsOutPoint));
    return !duration || audio.cnsInPoint <= *duration;
}

}  // namespace

void PushLegacySceneAudio(StoryboardBuild& build, const LegacySceneRecord& scene,
                          const ENGINE_CLIP_INFO& picture) {
    BuildContext& context = build.context;
    CEngineClipInfo record(context.Records(), TYPE_AUDIO, picture.cnsTLBegin, picture.cnsTLEnd);
    AudioClipPart& audio = record.Info().audio;
    audio.cnsInPoint = picture.video.cnsInPoint;
    audio.cnsOutPoint = picture.video.cnsOutPoint;
    audio.fGain = scene.Has(LegacyScene_OwnGain) ? scene.m_audio[LegacyAudio_Own].m_fGain : 0;
    context.media.host.ConfirmFile({}, GetClipMediaInfo(context.media.modules, record.Info()));

    const ClipPlace place = build.mainAudio;
    const bool audible = kSlowest < scene.m_fSpeedRatio && scene.m_fSpeedRatio < kFastest;
    if (build.AppendSound(record, build.mainAudio) && !audible) {
        context.engine.SetClipMute(place.track, place.position, 1);
    }
}

void PushLegacySceneAudioEntry(StoryboardBuild& build, const LegacySceneRecord& scene, Time sceneBegin) {
    MediaContext& media = build.context.media;
    const LegacyAudioRecord& entry = scene.m_audio[LegacyAudio_Added];
    const Time storedBegin = SaturatingAdd(sceneBegin, entry.m_cnsBegin);
    const Time begin = build.StartAfterLastClip(build.sceneAudio, sceneBegin);
    const Time end = SaturatingAdd(sceneBegin, entry.m_cnsEnd);
    if (end < begin) {
        // The sound before it plays all of it, and a clip that ends before it begins is none.
        build.ReportNotBuilt(build.sceneAudio, storedBegin);
        return;
    }

    CEngineClipInfo record(build.context.Records(), TYPE_AUDIO, begin, end);
    ENGINE_CLIP_INFO& info = record.Info();
    if (const LegacyMedium medium = CheckLegacyMediaPath(media, entry.m_szPath); medium.relinkedDuration) {
        SetFile(record, medium.path, entry);
        TrimLegacyAudioToMedia(info.audio, *medium.relinkedDuration);
    } else if (!medium.path.empty()) {
        SetFile(record, medium.path, entry);
        if (!FitAddedSound(media.modules, info, scene, sceneBegin)) {
            build.ReportNotBuilt(build.sceneAudio, storedBegin);
            return;
        }
        // Only now is it certain that a clip plays the file.
        build.AnnounceMedium(medium.path);
    }

    InitAudioUserData(record, EngineUserDataType::Audio);
    SetFadeAndGain(info.audio, entry);
    LimitLegacyAudioRatio(info);
    build.AppendSound(record, build.sceneAudio);
}

void PushLegacyAudioClip(StoryboardBuild& build, const LegacyAudioRecord& audio) {
    const LegacyMedium medium = CheckLegacyMediaPath(build.context.media, audio.m_szPath);
    // Only skipping every missing file leaves a sound out; one whose file the host skipped keeps its place, as
    // one without a path does.
    if (medium.givenUp && build.context.media.relinker.SkipsMissing()) {
        build.ReportNotBuilt(build.standaloneAudio, audio.m_cnsBegin);
        return;
    }

    CEngineClipInfo record(build.context.Records(), TYPE_AUDIO, audio.m_cnsBegin, audio.m_cnsEnd);
    ENGINE_CLIP_INFO& info = record.Info();
    SetFile(record, medium.path, audio);
    if (medium.relinkedDuration) {
        TrimLegacyAudioToMedia(info.audio, *medium.relinkedDuration);
    } else if (!medium.givenUp) {
        build.AnnounceMedium(medium.path);
    }
    if (build.context.media.NamesNoFile(audio.m_szPath)) {
        // Nobody is asked about it, so the sound tells the host what was stored.
        MarkMissingMedia(build.context, record, audio.m_szPath.str());
    }

    WriteField(InitAudioUserData(record, EngineUserDataType::Audio).szAlias, FileNameOf(medium.path));
    SetFadeAndGain(info.audio, audio);
    LimitLegacyAudioRatio(info);
    build.AppendSound(record, build.standaloneAudio);
}

}  // namespace orvi
