// The user data of video, photo and colour clips.
#include "base/bytes.h"
#include "engine/clip_record.h"
#include "engine/user_data/capture.h"
#include "engine/user_data/defaults.h"
#include "engine/user_data/fill.h"
#include "engine/user_data/multi_cam.h"
#include "engine/user_data/video_keys.h"
#include "engine/user_data/zephi_effect.h"
#include "platform/file_system.h"

namespace orvi {
namespace {

void LevelStabilizerKeys(VideoClipPart& video, const VideoUserData& userData,
                         const ORVI_CLIP_EXTRA_DATA_EX& extraData) {
    const std::span<StabilizerKey> keys = SpanOf(video.pStabilizerKeys, video.dwStabilizerKeyCount);
    if (!keys.empty() && FindParam(extraData.m_params, kStabilizerToleranceKey) != nullptr) {
        for (StabilizerKey& key : keys) {
            key.nLevel = static_cast<std::int32_t>(userData.dwZephiFixStabilizerLevel);
        }
    }
}

/// Inside a theme, a clip may show one frame of the user's video, which is then its original file.
bool ShowsReferenceVideo(IKelvoEditEngine& engine, const VideoUserData& userData) {
    return userData.cnsUserContentPos != kUnset && PathExists(ReadField(userData.szOriginalFileName)) &&
           engine.GetCurrentTimeline() != 0;
}

}  // namespace

void FillUserData(BuildContext& context, const ORVI_CLIP_Video& clip, CEngineClipInfo& record) {
    auto* userData = UserDataOf<VideoUserData>(record.Info());
    if (userData == nullptr || clip.m_extraData.empty()) {
        return;
    }
    const ORVI_CLIP_EXTRA_DATA_EX& extraData = clip.m_extraData.front();
    VideoClipPart& video = record.Info().video;
    for (const ORVI_PARAM_EX& param : extraData.m_params) {
        const KeyInput input{param, extraData.m_params, record.Arena()};
        if (!kVideoUserDataKeys.Read(*userData, input)) {
            kVideoRecordKeys.Read(video, input);
        }
    }
    kVideoUserDataKeys.ReadGroups(*userData, extraData, record.Arena());
    ReadZephiEffectParams(*userData, extraData.m_zephiEffectParams);

    userData->nMultiCamTimeline = MultiCamTimelineFromId(context, userData->nMultiCamTimeline);
    LevelStabilizerKeys(video, *userData, extraData);
    if (video.pScriptBuffer == nullptr) {
        video.dwScriptBufferSize = 0;
    }
}

void CaptureUserData(CaptureContext& context, ORVI_CLIP_Video& clip, const ENGINE_CLIP_INFO& info) {
    ORVI_CLIP_EXTRA_DATA_EX& extraData = clip.m_extraData.emplace_back();
    kVideoRecordKeys.Write(info.video, extraData, context.Names());

    const auto* userData = UserDataOf<VideoUserData>(info);
    if (userData == nullptr) {
        return;
    }
    clip.m_szName = ReadField(userData->szAlias);
    clip.m_nUserDataType = static_cast<std::int32_t>(userData->dwType);

    VideoUserData stored = *userData;
    if (ShowsReferenceVideo(context.engine, *userData)) {
        clip.m_szRefVideoPath = ReadField(userData->szOriginalFileName);
    } else {
        // The library names the original, so the key is free for the file that the clip plays. A colour clip
        // plays none, even where its record names the colour: the library keeps that name.
        WriteField(stored.szOriginalFileName,
                   IsColorRecord(info) ? TextView() : ViewOf(info.video.pwszFileName));
    }
    stored.nMultiCamTimeline = MultiCamIdFromTimeline(context, stored.nMultiCamTimeline);
    kVideoUserDataKeys.Write(stored, extraData, context.Names());
    extraData.m_zephiEffectParams = ZephiEffectParamsOf(stored);
}

}  // namespace orvi
