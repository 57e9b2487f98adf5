// The picture and the effect of a scene.
#include <algorithm>

#include "base/format.h"
#include "engine/clip_record.h"
#include "engine/effects/plug_in_params.h"
#include "engine/export/export_steps.h"
#include "engine/media_fill.h"
#include "engine/user_data/defaults.h"
#include "legacy/binary/effect_names.h"
#include "legacy/binary/storyboard_clips.h"
#include "platform/code_page.h"
#include "platform/path.h"
#include "project/media_path.h"

namespace orvi {
namespace {

constexpr std::int32_t kColorAdjustEffect = 520;

Time PlayingTimeOf(const LegacySceneRecord& scene) {
    return AtSceneSpeed(scene, SaturatingSubtract(scene.m_cnsOutPoint, scene.m_cnsInPoint));
}

Text ColorFileName(std::uint32_t color) {
    constexpr std::uint32_t kChannel = 0xFF;
    return Format(u"RGB({},{},{})", (color >> 16) & kChannel, (color >> 8) & kChannel, color & kChannel);
}

ENGINE_EFFECT_INFO DefaultEffect(const StoryboardBuild& build, TextView effectId, ClipArena& arena) {
    ENGINE_EFFECT_INFO effect = GetEffectDefaultParams(build.context.media.modules, effectId, arena);
    // Without a plug-in host there are no defaults, but the effect must still be known by its name.
    if (effect.FxID == nullptr) {
        effect.FxID = arena.CopyText(WideToAnsi(effectId));
    }
    return effect;
}

void TrimLegacyVideoToMedia(VideoClipPart& video, const LegacySceneRecord& scene, Time duration) {
    const Time sceneLength = SaturatingSubtract(video.cnsSceneEnd, video.cnsSceneBegin);
    if (sceneLength > duration) {
        video.cnsSceneBegin = 0;
        video.cnsSceneEnd = duration;
        if (video.cnsOutPoint > duration) {
            video.cnsInPoint = std::max<Time>(0, SaturatingSubtract(duration, PlayingTimeOf(scene)));
            video.cnsOutPoint = duration;
        }
    } else if (video.cnsSceneEnd > duration) {
        video.cnsSceneBegin = SaturatingSubtract(duration, sceneLength);
        video.cnsSceneEnd = duration;
    }
}

void SetSceneFile(StoryboardBuild& build, const LegacySceneRecord& scene, CEngineClipInfo& record) {
    const MediaContext& context = build.context.media;
    VideoClipPart& video = record.Info().video;
    const LegacyMedium medium = CheckLegacyMediaPath(context, scene.m_szPath);
    if (medium.path.empty()) {
        video.pwszFileName = record.Arena().CopyText(kBlackColorName);
        // Nobody is asked about a medium that names no file, so the black scene tells the host what was stored.
        if (context.NamesNoFile(scene.m_szPath)) {
            MarkMissingVideo(build.context, record, scene.m_szPath.str(),
                             static_cast<std::int32_t>(EngineUserDataType::Video));
        }
        return;
    }

    video.pwszFileName = record.Arena().CopyText(medium.path);
    video.cnsInPoint = scene.m_cnsInPoint;
    video.cnsOutPoint = scene.m_cnsOutPoint;
    video.cnsSceneBegin = scene.m_cnsSceneBegin;
    video.cnsSceneEnd = scene.m_cnsSceneEnd;
    if (medium.relinkedDuration) {
        TrimLegacyVideoToMedia(video, scene, *medium.relinkedDuration);
    } else if (build.AnnounceMedium(medium.path).dwKind != MediaKind_Video) {
        video.StretchMode = EngineStretchMode::PreserveAspectRatio;
    }
}

void PushLegacySceneVideo(StoryboardBuild& build, const LegacySceneRecord& scene) {
    const Time begin = build.nextSceneBegin;
    build.nextSceneBegin = SaturatingAdd(begin, PlayingTimeOf(scene));
    CEngineClipInfo record(build.context.Records(), TYPE_MASTER_VIDEO, begin, build.nextSceneBegin);
    ENGINE_CLIP_INFO& info = record.Info();

    if (scene.m_dwKind == LegacySceneRecord::kColorKind) {
        info.video.dwColor = scene.m_dwColor;
        info.video.pwszFileName = record.Arena().CopyText(ColorFileName(scene.m_dwColor));
    } else if (!scene.m_szPath.empty()) {
        SetSceneFile(build, scene, record);
    }

    // A scene without a file is drawn as the colour clip that a load of the saved project makes of it, which
    // keeps the name of its colour where this one keeps its file name.
    const bool isColor = IsColorRecord(info);
    VideoUserData& userData =
        isColor ? BeginVideoRecord(record) : InitVideoUserData(record, EngineUserDataType::Video);
    if (isColor) {
        userData.dwType = EngineUserDataType::Color;
    }
    WriteField(userData.szAlias, FileNameOf(ViewOf(info.video.pwszFileName)));
    RememberOriginalFile(info);

    if (scene.Has(LegacyScene_ColorAdjust) && scene.m_nEffect == kColorAdjustEffect) {
        const auto effects = record.Arena().MakeArray<ENGINE_EFFECT_INFO>(1);
        effects.front() = DefaultEffect(build, LegacyVideoEffectName(kColorAdjustEffect), record.Arena());
        SetEffects(info, effects);
    }

    build.Append(record, build.mainVideo);
    PushLegacySceneAudio(build, scene, info);
}

/// The host hears of an effect that is left out as it does of one that is not installed.
void ReportLeftOutEffect(const StoryboardBuild& build, TextView name) {
    build.context.media.host.ReportToHost(HostNotice_EffectUnknown, name);
}

void PushLegacySceneEffect(StoryboardBuild& build, const LegacySceneRecord& scene, Time sceneBegin) {
    const Time begin = build.StartAfterLastClip(build.effect, sceneBegin);
    const Time end = SaturatingAdd(sceneBegin, scene.m_cnsEffectEnd);
    const Text effectId = LegacyVideoEffectName(scene.m_nEffect);
    if (effectId.empty()) {
        // A number that names no effect is all that the project holds of it.
        ReportLeftOutEffect(build, Format(u"{}", scene.m_nEffect));
        return;
    }
    if (end < begin) {
        // It would end before it could begin: before its scene does, or while the effect before it plays.
        ReportLeftOutEffect(build, effectId);
        return;
    }
    CEngineClipInfo record(build.context.Records(), TYPE_EFFECT, begin, end);
    record.Info().effect = DefaultEffect(build, effectId, record.Arena());
    build.Append(record, build.effect);
}

}  // namespace

void PushLegacyScene(StoryboardBuild& build, const LegacySceneRecord& scene) {
    const Time begin = build.nextSceneBegin;
    PushLegacySceneVideo(build, scene);
    if (scene.Has(LegacyScene_Effect)) {
        PushLegacySceneEffect(build, scene, begin);
    }
    if (scene.Has(AudioEntryFlag(LegacyAudio_Added))) {
        PushLegacySceneAudioEntry(build, scene, begin);
    }
    if (scene.m_cnsUnpickedSoundBegin) {
        build.ReportNotBuilt(build.sceneAudio, SaturatingAdd(begin, *scene.m_cnsUnpickedSoundBegin));
    }
}

}  // namespace orvi
