/*
 * Looks up the medium of a clip, settles what becomes of one whose file is missing, and turns the
 * clip's stored times into ranges for the record. `AskForMedium` and `GiveUpMedium` write their
 * outcome into the source itself, and the range setters then read its path and duration.
 * `InsertMediaClip` comes last and passes its corrections along with the insertion.
 */
#include "legacy/build/clip_medium.h"

#include "engine/clip_record.h"
#include "engine/clip_speed.h"
#include "media/media_probe.h"
#include "project/media_path.h"

namespace orvi {
namespace {

/// Moves a range back until it ends with the file. One that is longer than the file becomes the whole file.
TimeRange FitInto(Time duration, TimeRange range) {
    if (range.Length() > duration) {
        return {0, duration};
    }
    // With a file of 100, a range of 90 to 120 becomes 70 to 100: it keeps its length of 30 and
    // loses its position. One that ends at 100 or before stays as it is.
    return range.end <= duration ? range : TimeRange{SaturatingSubtract(duration, range.Length()), duration};
}

}  // namespace

ORVI_MEDIA_SOURCE* FindMediaSource(OldBuild& build, const ORVI_CLIP& clip) {
    return build.Media().sources.FindMediaSource(clip.m_nIdRef);
}

bool AskForMedium(OldBuild& build, ORVI_MEDIA_SOURCE& source) {
    // Must be read before the host and the probe get the source, because the new kind is compared
    // with it below.
    const std::uint32_t storedKind = source.m_types.dwKind;
    const auto asking = build.Media().relinker.AskingAbout(source);
    if (!build.Host().AskForMissingFile(source.m_szPath, source.m_types)) {
        return false;
    }
    // The probe has to run first, since the comparison is about the kind that it leaves in the
    // source.
    source.m_bProbed =
        ProbeMediaFile(build.Media(), source.m_szPath, source) && source.m_types.dwKind == storedKind;
    source.m_bLocated = source.m_bExists = true;
    return true;
}

void GiveUpMedium(ORVI_MEDIA_SOURCE& source) {
    source.m_szPath.clear();
    source.m_bLocated = source.m_bExists = true;
}

std::optional<Text> StoredPathNamingNoFile(const OldBuild& build, const ORVI_CLIP& clip) {
    const std::optional<TextView> stored = build.context.Library().GetMediaPathById(clip.m_nIdRef);
    if (!stored || !build.Media().NamesNoFile(*stored)) {
        return std::nullopt;
    }
    return Text(*stored);
}

void SetAudioSourceRange(const ORVI_CLIP& clip, const ORVI_MEDIA_SOURCE& source, CEngineClipInfo& record) {
    AudioClipPart& audio = record.Info().audio;
    audio.pwszFileName = record.Arena().CopyText(source.m_szPath);
    const TimeRange range = FitInto(source.m_cnsDuration, {clip.m_cnsMediaStart, clip.m_cnsMediaStop});
    audio.cnsInPoint = range.begin;
    audio.cnsOutPoint = range.end;
}

void SetVideoSourceRange(const ORVI_CLIP& clip, const ORVI_MEDIA_SOURCE& source, CEngineClipInfo& record) {
    VideoClipPart& video = record.Info().video;
    video.pwszFileName = record.Arena().CopyText(source.m_szPath);

    const Time duration = source.m_cnsDuration;
    const TimeRange storedScene{clip.m_cnsSceneStart, clip.m_cnsSceneStop};
    const TimeRange scene = FitInto(duration, storedScene);
    video.cnsSceneBegin = scene.begin;
    video.cnsSceneEnd = scene.end;

    // With a file of 100, a scene of 0 to 150 and a media stop of 120, the clip plays 0 to 100,
    // which is also what the scene has become.
    const bool playsWholeFile = storedScene.Length() > duration && clip.m_cnsMediaStop > duration;
    video.cnsInPoint = playsWholeFile ? 0 : clip.m_cnsMediaStart;
    video.cnsOutPoint = playsWholeFile ? duration : clip.m_cnsMediaStop;
}

HRESULT InsertMediaClip(OldBuild& build, CEngineClipInfo& record, const ClipPlace& place,
                        std::uint32_t storedTrack, bool isMuted) {
    const auto correct = [&](ENGINE_CLIP_INFO& info) {
        // The speed comes first, so that the clamp to the file's length works with the ratio that
        // the clip will really have.
        LimitClipSpeedRatio(info, /*wide=*/isMuted);
        ClampClipToMediaLength(build.context, info);
        return true;
    };
    return InsertEngineClip(build.context, record, place, {.correct = correct, .storedTrack = storedTrack});
}

}  // namespace orvi
