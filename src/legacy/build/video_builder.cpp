// The clips of the main video.
#include "engine/media_fill.h"
#include "legacy/build/clip_effects.h"
#include "legacy/build/clip_medium.h"
#include "legacy/build/clip_transitions.h"
#include "legacy/build/timecode_title.h"
#include "legacy/build/video_builders.h"
#include "legacy/build/video_keys.h"
#include "legacy/build/video_rotation.h"
#include "platform/file_system.h"
#include "platform/path.h"
#include "project/media_path.h"

namespace orvi {
namespace {

// A colour returns before `source` is dereferenced; for any other medium the source must be there.
void DescribeMedium(VideoRecord& video, VideoMedium medium) {
    if (ShowsColor(medium)) {
        return;
    }
    const ORVI_MEDIA_SOURCE& source = *video.source;
    if (medium == VideoMedium::Relinked) {
        WriteField(video.userData.szAlias, FileNameOf(source.m_szPath));
    } else if (medium == VideoMedium::AsStored && IsMultiProgramFile(source.m_szPath)) {
        RememberOriginalFile(video.Info());
    } else if (medium == VideoMedium::AsStored && source.Is(MediaKind_Image)) {
        video.userData.dwType = EngineUserDataType::VideoWithoutDuration;
    }
    // ReadPlayedFile looks at this mode later, so it has to be set before the extra data is read.
    video.Video().StretchMode = ChooseStretchMode(video.clip.m_szStretchMode, source.m_types.dwKind);
    SetPanoVisionMode(video.Video(), static_cast<std::int32_t>(video.clip.m_nPanoVisionMode));
}

// Needs at least one entry in m_extraData, of which only the first is read. The aspect of the
// source goes in first, so that stored aspect keys can replace it, and the rotation comes after
// the table has filled the angle.
void ApplyExtraData(OldBuild& build, VideoRecord& video, const ORVI_MEDIA_SOURCE& source) {
    SetAspectFromSource(video.Video(), source);
    VideoUserDataFromParams(build.Media(), video, video.clip.m_extraData.front());
    ApplyVideoRotation(build.Media(), video.record, source.m_aspect);
    // Comes after the table, which also writes the original file name.
    if (source.m_bLocated) {
        RememberOriginalFile(video.Info());
    }
}

/// The record names the corrected copy by now, when the one that it played before is still there.
void PrepareStillImage(OldBuild& build, VideoRecord& video) {
    const ImageCorrections corrections = ImageCorrectionsOf(video.Info());
    if (!corrections.Any()) {
        return;
    }
    Text played(ViewOf(video.Video().pwszFileName));
    const TextView original = ReadField(video.userData.szOriginalFileName);
    // A copy that differs from the original and still exists is used as it is. Otherwise a new one
    // is made, and if that fails the old path stays for the check below, so an existing original
    // plays uncorrected.
    if (played == original || !PathExists(played)) {
        played = MakeCleanCopy(build.Media(), original, corrections).value_or(played);
    }
    if (PathExists(played)) {
        video.Video().pwszFileName = video.record.Arena().CopyText(played);
    } else {
        // With no file to play, the record drops its correction flag rather than claim a
        // correction that no copy carries.
        video.userData.dwAutoFixFlag = 0;
        RememberOriginalFile(video.Info());
    }
}

}  // namespace

void BuildVideoClip(OldBuild& build, const MainClip& main) {
    VideoRecord video(build, main.clip);
    const VideoMedium medium = video.SetMedium(build);
    if (medium == VideoMedium::Aborted) {
        return;
    }
    DescribeMedium(video, medium);

    const std::uint32_t kind = video.MediaKindOf(build);
    // A medium without a source has nothing to take an aspect or a rotation from, so its extra
    // data is passed over.
    if (video.source != nullptr && kind != MediaKind_Color && !main.clip.m_extraData.empty()) {
        ApplyExtraData(build, video, *video.source);
    }
    // Runs after the extra data, which brings the corrections and the original file name that the
    // copy is made from.
    if (kind == MediaKind_Image) {
        PrepareStillImage(build, video);
    }
    SetKnownEffects(build, main.clip, video.record, TellHost::No);
    SetTransitions(build, main, video.record);
    ApplyTimecodeTitle(build, video);

    // Comes last, because the steps above still write to the record that is inserted here.
    InsertMediaClip(build, video.record, main.Place(), main.track.m_nId, main.IsSoundMuted());
}

}  // namespace orvi
