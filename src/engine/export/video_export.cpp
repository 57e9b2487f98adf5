// Video, photo and colour clips.
#include <algorithm>

#include "base/guid.h"
#include "engine/attributes/attribute_export.h"
#include "engine/export/clip_export.h"
#include "engine/export/export_steps.h"
#include "engine/export/still_image.h"
#include "engine/media_fill.h"
#include "engine/media_probe.h"
#include "engine/user_data/fill.h"
#include "project/media_path.h"

namespace orvi {
namespace {

/// Its projects store no aspect ratio for a video that was filmed upright.
constexpr std::int32_t kVersionWithoutUprightAspect = 900;

/// A scene begins in its file, and one that ends before it begins runs to the end of the file.
void ClampRecordTime(SiblingModules& modules, ENGINE_CLIP_INFO& info) {
    VideoClipPart& video = info.video;
    video.cnsSceneBegin = std::max<Time>(video.cnsSceneBegin, 0);
    if (video.cnsSceneEnd < video.cnsSceneBegin) {
        video.cnsSceneEnd = GetClipMediaDuration(modules, info).value_or(video.cnsSceneBegin);
    }
}

void FillFileClip(BuildContext& context, const ORVI_CLIP_Video& clip, const ORVI_MEDIA_SOURCE& source,
                  TextView path, CEngineClipInfo& record) {
    ENGINE_CLIP_INFO& info = record.Info();
    SetMediaRange(info.video, clip);
    SetVideoFile(record, path, source.m_dwStreamNumber);
    if (IsMultiProgramFile(path)) {
        RememberOriginalFile(info);
    }
    info.video.cnsSceneBegin = clip.m_cnsSceneStart;
    info.video.cnsSceneEnd = clip.m_cnsSceneStop;
    ClampRecordTime(context.media.modules, info);
    info.video.StretchMode = ChooseStretchMode(clip.m_szStretchMode, source.m_types.dwKind);
    SetPanoVisionMode(info.video, clip.m_nPanoVisionMode);
}

/// A black clip in the place of a medium that is missing, with all that the host needs to bring it back.
void FillStandIn(BuildContext& context, const ORVI_CLIP_Video& clip, const Text& path,
                 CEngineClipInfo& record) {
    SetColorClip(record, context.Library().FindColorObject(LibraryIdOf(clip)), clip.m_szName);
    MarkMissingVideo(context, record, path, clip.m_nUserDataType);
}

bool IsShownUpright(SiblingModules& modules, const ENGINE_CLIP_INFO& info) {
    std::uint32_t appliesRotation = 0;
    if (const auto options = Query<IKelvoMediaOptions>(modules.GetMediaInfo().GetMediaInfoObject())) {
        options->GetOption(MediaOption::ApplyRotation, &appliesRotation);
    }
    const std::uint32_t quarterTurns = appliesRotation != 0 ? GetClipRotation(modules, info).value_or(0) : 0;
    return quarterTurns == 1 || quarterTurns == 3;
}

void ApplyExtraData(BuildContext& context, const ORVI_CLIP_Video& clip, const ORVI_MEDIA_SOURCE& source,
                    CEngineClipInfo& record, VideoUserData& userData) {
    const std::uint32_t kind = source.m_bProbed ? source.m_types.dwKind : kNoProbeAnswer;
    if (kind == MediaKind_Color) {
        return;
    }
    ENGINE_CLIP_INFO& info = record.Info();
    SetAspectFromSource(info.video, source);
    FillUserData(context, clip, record);
    if (context.media.state.traits.version == kVersionWithoutUprightAspect && kind == MediaKind_Video &&
        IsAspectUnknown(info.video) && IsShownUpright(context.media.modules, info)) {
        info.video.AspectRatioX = static_cast<std::int32_t>(source.m_aspect.y);
        info.video.AspectRatioY = static_cast<std::int32_t>(source.m_aspect.x);
    }
    if (source.m_bLocated) {
        RememberOriginalFile(info);
    }
    if (kind == MediaKind_Image) {
        PrepareStillImage(context, clip, record, userData);
    }
}

/// The host finds the template of a fake image by this identifier.
void MarkFakeImage(VideoUserData& userData, const GUID& projectId) {
    if (ReadField(userData.szQyTemplateId).empty()) {
        WriteField(userData.szQyTemplateId, GuidToText(projectId));
        userData.nTemplateIdType = 0;
    }
}

void FillFromSource(BuildContext& context, const ORVI_CLIP_Video& clip, const ORVI_MEDIA_SOURCE& source,
                    CEngineClipInfo& record, VideoUserData& userData) {
    const bool namesNoFile = context.media.NamesNoFile(source.m_szPath);
    const Text path = FromFakeImagePath(context.media.folders.fakeImages, source.m_szPath);
    // The host is asked also about a file that cannot be used, but not about a medium that names none. That one
    // is missing as any other is, and its stand-in carries what was stored.
    if (namesNoFile) {
        FillStandIn(context, clip, source.m_szPath.str(), record);
    } else if (context.media.host.ConfirmFile(path, source.m_types) && source.m_bProbed) {
        FillFileClip(context, clip, source, path, record);
        WriteField(userData.szAlias, clip.m_szName);
    } else {
        FillStandIn(context, clip, path, record);
    }
    if (!clip.m_extraData.empty()) {
        ApplyExtraData(context, clip, source, record, userData);
    }
    // Also when its file is not found, or there is no folder to find it in.
    if (IsFakeImagePath(source.m_szPath)) {
        MarkFakeImage(userData, context.media.state.project.m_info.projectId);
    }
}

}  // namespace

bool ExportToEngine(BuildContext& context, const ORVI_CLIP_Video& clip, const ExportTarget& target) {
    CEngineClipInfo record = BeginRecord(context, clip, TYPE_MASTER_VIDEO);
    ENGINE_CLIP_INFO& info = record.Info();
    SetPiP(info.video, clip, record.Arena());
    info.video.bMotionPicture = static_cast<std::uint32_t>(clip.m_bMotionPicture);

    VideoUserData& userData = BeginVideoRecord(record);
    userData.dwType = static_cast<EngineUserDataType>(clip.m_nUserDataType);
    userData.nMarkId = clip.m_nMarkId;

    if (const ORVI_MEDIA_SOURCE* source = context.media.sources.FindMediaSource(LibraryIdOf(clip))) {
        FillFromSource(context, clip, *source, record, userData);
    } else {
        if (const CORVIColorObject* color = context.Library().FindColorObject(LibraryIdOf(clip))) {
            // It stands in for nothing, so that a host knows a missing medium by the mark alone.
            SetColorClip(record, color, clip.m_szName);
        } else {
            FillStandIn(context, clip, {}, record);
        }
        // A save stores the stand-in of a missing medium as a colour clip, with what the user had set on it.
        FillUserData(context, clip, record);
    }

    ExportEffects(context, clip, record, UnknownEffects::Report);
    // A source of a collage lies on no track.
    if (target.collage == nullptr) {
        PushTransitions(context, clip, info, target.track, TransitionKind::Video);
    }
    if (IKelvoClipAttributes* object = record.Object()) {
        ComponentsToEngine(context, clip, *object);
        AttributesToEngine(clip, *object);
    }
    return Succeeded(InsertEngineClip(context, record, PlaceOf(target),
                                      {.correct = CompleteSpeed, .storedTrack = target.storedTrack}));
}

}  // namespace orvi
