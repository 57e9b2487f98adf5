/*
 * Fills one engine record from a stored 3D template clip and passes it to the engine in a single
 * call. Most of the record is borrowed: its texts, data and key frames are pointers into the clip
 * or into a local vector, so both have to stay alive and unchanged until `Set3DTemplate` returns.
 */
#include "engine/template_3d_clip.h"

#include <vector>

#include "base/number_text.h"

namespace orvi {
namespace {

// The pointer leads into the field's own storage, so it is good only as long as that field is. An
// empty text becomes null.
const char16_t* TextOrNull(const FieldText& text) {
    return text.empty() ? nullptr : text.c_str();
}

void SetBackground(ENGINE_3DTEMPLATE_INFO& info, const ORVI_3DTEMPLATE_FILE& file) {
    info.pwszBackgroundFile = file.m_szName.c_str();
    info.dwBackgroundStretchMode = file.m_dwStretchMode;
    info.cnsBackgroundMediaStart = file.m_cnsMediaStart;
    info.cnsBackgroundMediaStop = file.m_cnsMediaStop;
    info.bBackgroundRepeat = file.m_bRepeat ? 1 : 0;
}

std::vector<Template3DKeyFrame> KeyFramesOf(const ORVI_3DTEMPLATE_CLIP& clip) {
    std::vector<Template3DKeyFrame> keys;
    keys.reserve(clip.m_keyFrames.size());
    for (const ORVI_3DTEMPLATE_KEYFRAME& key : clip.m_keyFrames) {
        keys.push_back({ParseInt64(key.m_szTime), ParseInt64(key.m_szDuration)});
    }
    return keys;
}

}  // namespace

void Add3DTemplateClip(IKelvoEditEngine& engine, const ORVI_3DTEMPLATE_CLIP& clip) {
    ENGINE_3DTEMPLATE_INFO info{};
    info.cnsStart = clip.m_cnsStart;
    info.cnsStop = clip.m_cnsStop;
    info.cnsMediaStart = clip.m_cnsMediaStart;
    info.cnsMediaStop = clip.m_cnsMediaStop;
    // Written into the record's own field, while the two pre-render names stay pointers into the
    // clip.
    WriteField(info.szFileName, clip.m_szFileName);
    info.pwszPreRenderFile = TextOrNull(clip.m_szPreRenderFileName);
    info.pwszPreRenderMaskFile = TextOrNull(clip.m_szPreRenderMaskFileName);
    info.dwPreRenderVideoStretchMode = clip.m_dwPreRenderVideoStretchMode;
    info.dwSubTextureStretchMode = clip.m_dwSubTextureStretchMode;
    info.dwPreferSetting = clip.m_dwPreferSetting;
    info.bEnable3DSceneFovX = clip.m_bEnable3DSceneFovX ? 1 : 0;
    info.dwSrcStereoType = clip.m_dwSrcStereoType;
    info.dwAspectRatioX = clip.m_dwAspectRatioX;
    info.dwAspectRatioY = clip.m_dwAspectRatioY;
    info.pData = clip.m_data.data();
    info.dwDataSize = static_cast<std::uint32_t>(clip.m_data.size());
    // With no background, or with two or more, the background fields keep the zeros of `info{}`.
    if (clip.m_backgroundFiles.size() == 1) {
        SetBackground(info, clip.m_backgroundFiles.front());
    }

    // Held in a named local because the record points at its elements.
    const std::vector<Template3DKeyFrame> keys = KeyFramesOf(clip);
    info.pKeyFrames = keys.data();
    info.dwKeyFrameCount = static_cast<std::uint32_t>(keys.size());
    engine.Set3DTemplate(&info);
}

}  // namespace orvi
