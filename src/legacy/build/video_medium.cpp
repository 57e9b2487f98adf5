/*
 * Settles what a stored video clip shows and fills its record to match. Constructing a
 * `VideoRecord` looks up the clip's source and begins the record; `SetMedium` then tests that
 * source for presence, location and path, in this order. A missing source is settled in place
 * first, so the later tests read the state which that step left in it.
 */
#include "legacy/build/video_medium.h"

#include "engine/export/export_steps.h"
#include "engine/media_fill.h"
#include "engine/media_probe.h"
#include "legacy/build/clip_medium.h"
#include "project/media_path.h"

namespace orvi {
namespace {

/// Asks for a medium that is not there, unless the host has skipped it or all missing ones, or it names no
/// file.
void SettleMissingMedium(OldBuild& build, ORVI_MEDIA_SOURCE& source) {
    // A skipped medium is given up without asking. Otherwise only a source that is not yet probed
    // is asked for, and it is given up when that fails.
    const bool isSkipped = build.Media().relinker.SkipsMissing() || build.Media().NamesNoFile(source.m_szPath);
    if (isSkipped || (!source.m_bProbed && !AskForMedium(build, source))) {
        GiveUpMedium(source);
    }
}

// Passes on the user data's type as it stands, so `SetMedium` calls this before it changes the
// type to colour.
void MarkVideoIfNamingNoFile(OldBuild& build, VideoRecord& video) {
    if (const std::optional<Text> stored = StoredPathNamingNoFile(build, video.clip)) {
        MarkMissingVideo(build.context, video.record, *stored,
                         static_cast<std::int32_t>(video.userData.dwType));
    }
}

void SetStoredFile(VideoRecord& video) {
    VideoClipPart& part = video.Video();
    part.cnsInPoint = video.clip.m_cnsMediaStart;
    part.cnsOutPoint = video.clip.m_cnsMediaStop;
    part.cnsSceneBegin = video.clip.m_cnsSceneStart;
    part.cnsSceneEnd = video.clip.m_cnsSceneStop;
    SetVideoFile(video.record, video.source->m_szPath, video.source->m_dwStreamNumber);
    WriteField(video.userData.szAlias, video.clip.m_szName);
}

}  // namespace

bool ShowsColor(VideoMedium medium) {
    return medium == VideoMedium::Color || medium == VideoMedium::Unusable || medium == VideoMedium::Missing;
}

// Relies on the declared order of the members: the source is found through `clip`, and `userData`
// is bound to what `record` holds. The stored clip is kept by reference and must outlive this.
VideoRecord::VideoRecord(OldBuild& build, const ORVI_CLIP& storedClip)
    : clip(storedClip),
      source(FindMediaSource(build, clip)),
      record(build.context.Records(), TYPE_MASTER_VIDEO, clip.m_cnsStart, clip.m_cnsStop),
      userData(BeginVideoRecord(record)) {}

VideoMedium VideoRecord::SetMedium(OldBuild& build) {
    if (source == nullptr) {
        SetColorClip(record, build.context.Library().FindColorObject(clip.m_nIdRef), clip.m_szName);
        return VideoMedium::Color;
    }
    if (!source->IsPresent()) {
        // Tested before the question, so that an aborted build asks for nothing more.
        if (build.IsAborted()) {
            return VideoMedium::Aborted;
        }
        SettleMissingMedium(build, *source);
    }

    if (!source->m_bLocated) {
        // The host is asked also about a file that cannot be read.
        if (!build.Host().ConfirmFile(source->m_szPath, source->m_types) || !source->m_bProbed) {
            userData.dwType = EngineUserDataType::Color;
            return VideoMedium::Unusable;
        }
        SetStoredFile(*this);
        return VideoMedium::AsStored;
    }
    if (source->m_szPath.empty()) {
        MarkVideoIfNamingNoFile(build, *this);
        userData.dwType = EngineUserDataType::Color;
        return VideoMedium::Missing;
    }
    SetVideoSourceRange(clip, *source, record);
    // A still whose file is where the project says has returned above, with its type unchanged.
    if (source->Is(MediaKind_Image)) {
        userData.dwType = EngineUserDataType::VideoWithoutDuration;
    }
    return VideoMedium::Relinked;
}

// Without a probed source the kind comes from the record, and so depends on what `SetMedium` has
// put there.
std::uint32_t VideoRecord::MediaKindOf(OldBuild& build) const {
    return source != nullptr && source->m_bProbed ? source->m_types.dwKind
                                                  : GetClipMediaKind(build.Media().modules, record.Info());
}

}  // namespace orvi
