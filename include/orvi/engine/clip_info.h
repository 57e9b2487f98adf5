// The record that describes one clip of an engine timeline.
//
// A record owns nothing. What its pointers reach lives only until the call that takes the record returns, so
// the engine copies what it keeps. Wide texts are UTF-16, all texts are terminated, flags are 0 or 1, and every
// field that a clip does not use is zero.
#pragma once

#include <cstddef>
#include <cstdint>

#include "orvi/engine/fx_param.h"
#include "orvi/engine/key_frames.h"
#include "orvi/types.h"

namespace orvi {

struct ColorGradingClip;

/// Says which part of `ENGINE_CLIP_INFO` a clip uses.
enum EngineClipType : std::uint32_t {
    TYPE_NONE = 0,
    TYPE_MASTER_VIDEO = 1,       ///< `video`: a video, a photo or a colour
    TYPE_AUDIO = 2,              ///< `audio`
    TYPE_EFFECT = 3,             ///< `effect`
    TYPE_SMARTSOUND = 5,         ///< `smartSound`
    TYPE_TEMPLATE = 6,           ///< `templ`: a title, a particle, a stroke or a QPL template
    TYPE_VIRTUALCUT = 7,         ///< `virtualCut`: plays another timeline
    TYPE_3RDPARTY_TEMPLATE = 8,  ///< `templ`: drawn by a template plug-in
};

/// How a picture is fitted to the frame.
enum class EngineStretchMode : std::uint32_t {
    Stretch = 0,
    Crop = 1,
    PreserveAspectRatio = 2,
    PreserveAspectRatioNoLetterbox = 3,
    PanoStretch = 4,
};

struct VideoClipPart {
    const char16_t* pwszFileName;  ///< null for a colour clip
    std::uint32_t dwStreamIndex;
    std::uint32_t dwMkvSubtitle;
    std::uint32_t dwMkvVideo;
    std::uint32_t dwReserved1;
    Time cnsInPoint;
    Time cnsOutPoint;
    std::uint32_t dwColor;  ///< of a colour clip, 0x00RRGGBB
    std::uint32_t dwReserved2;
    const char16_t* pwszMaskFile;
    std::uint32_t dwReserved3;
    std::uint32_t dwSrcStereoType;
    std::uint32_t dwPipBufferSize;
    std::uint32_t dwReserved4;
    const std::uint8_t* pPipBuffer;  ///< picture-in-picture parameters
    EngineStretchMode StretchMode;
    std::int32_t AspectRatioX;  ///< -1 when not known
    std::int32_t AspectRatioY;
    std::int32_t iRotateAngle;
    std::uint32_t dwPanoVisionMode;
    std::uint32_t dwPanoParamA;
    std::uint32_t dwPanoParamB;
    std::uint32_t dwReserved5;
    ENGINE_TRANSITION_INFO PreTransition;
    ENGINE_TRANSITION_INFO PostTransition;
    std::uint32_t dwEffectCount;
    std::uint32_t dwReserved6;
    ENGINE_EFFECT_INFO* pEffects;
    std::uint32_t dwScriptBufferSize;
    std::uint32_t dwReserved7;
    const std::uint8_t* pScriptBuffer;
    Time cnsScriptBegin;
    Time cnsScriptEnd;
    std::uint32_t dwMotionParamSize;
    std::uint32_t dwReserved8;
    const std::uint8_t* pMotionParam;
    std::uint32_t dwSubtitleType;
    std::uint32_t dwReserved9;
    const char16_t* pwszSubtitlePath;
    LOGFONTW SubtitleFont;
    std::uint32_t dwSubtitleColor;
    std::uint32_t bSplitView;
    std::uint32_t dwPrismwardenKeyCount;
    PrismwardenKey* pPrismwardenKeys;
    std::uint32_t dwStabilizerKeyCount;
    std::uint32_t dwReserved10;
    StabilizerKey* pStabilizerKeys;
    std::uint32_t dwDenoiseKeyCount;
    std::uint32_t dwReserved11;
    DenoiseKey* pDenoiseKeys;
    std::uint32_t dwVqhdKeyCount;
    std::uint32_t dwReserved12;
    DenoiseKey* pVqhdKeys;
    std::uint32_t dwVq3dKeyCount;
    std::uint32_t dwReserved13;
    DepthKey* pVq3dKeys;
    std::uint32_t dwS3dAdjustKeyCount;
    std::uint32_t dwReserved14;
    StereoAdjustKey* pS3dAdjustKeys;
    std::uint32_t bVqMotion;
    std::uint32_t dwReserved15;
    ColorGradingClip* pColorGradingClip;  ///< an IUnknown; whoever keeps it adds a reference
    std::uint32_t bReverse;
    std::uint32_t bMotionPicture;
    std::uint32_t dwVRClipIndex;  ///< the program of a multi-program file, else `kNoProgram`; 0 for a colour
    std::uint32_t dwReserved16;
    Time cnsSceneBegin;
    Time cnsSceneEnd;
};

inline constexpr std::uint32_t kNoProgram = 0xFFFFFFFF;

struct AudioClipPart {
    const char16_t* pwszFileName;  ///< null when the clip has no file of its own
    std::uint32_t dwStreamIndex;
    std::uint32_t dwMkvAudio;
    Time cnsInPoint;
    Time cnsOutPoint;
    ENGINE_TRANSITION_INFO PreTransition;
    ENGINE_TRANSITION_INFO PostTransition;
    std::uint32_t bApplyFadIn;
    std::uint32_t bApplyFadOut;
    Time cnsFadeInDuration;
    Time cnsFadeOutDuration;
    float fGain;
    std::uint32_t dwNoiseKeyCount;
    NoiseReduceKey* pNoiseKeys;
    std::uint32_t bReverse;
    std::uint32_t dwReserved;
};

struct SmartSoundClipPart {
    const char16_t* pwszFileName;
    std::uint32_t dwVFlag;
    std::uint32_t bApplyFadIn;
    std::uint32_t bApplyFadOut;
    std::uint32_t dwReserved1;
    Time cnsFadeInDuration;
    Time cnsFadeOutDuration;
    float fGain;
    std::uint32_t dwReserved2;
};

struct TemplateClipPart {
    std::uint32_t dwScriptBufferSize;
    std::uint32_t dwReserved1;
    const std::uint8_t* pScriptBuffer;
    Time cnsInPoint;
    Time cnsOutPoint;
    std::uint32_t dwPipBufferSize;
    std::uint32_t dwReserved2;
    const std::uint8_t* pPipBuffer;
    ENGINE_TRANSITION_INFO PreTransition;
    ENGINE_TRANSITION_INFO PostTransition;
    std::uint32_t dwEffectCount;
    std::uint32_t dwReserved3;
    ENGINE_EFFECT_INFO* pEffects;
    std::int32_t AspectRatioX;
    std::int32_t AspectRatioY;
    const char16_t* pwszModuleName;  ///< the template plug-in; TYPE_3RDPARTY_TEMPLATE only
};

struct VirtualCutClipPart {
    std::uint32_t dwRefTimeline;  ///< the engine timeline that the clip plays
    std::uint32_t dwReserved1;
    Time cnsInPoint;
    Time cnsOutPoint;
    std::uint32_t dwPipBufferSize;
    std::uint32_t dwReserved2;
    const std::uint8_t* pPipBuffer;
    std::int32_t AspectRatioX;
    std::int32_t AspectRatioY;
    ENGINE_TRANSITION_INFO PreTransition;
    ENGINE_TRANSITION_INFO PostTransition;
    std::uint32_t dwEffectCount;
    std::uint32_t dwReserved3;
    ENGINE_EFFECT_INFO* pEffects;
    std::uint32_t bApplyFadIn;
    std::uint32_t bApplyFadOut;
    Time cnsFadeInDuration;
    Time cnsFadeOutDuration;
    float fGain;
    std::uint32_t dwReserved4;
};

/// One clip. `{}` zeroes every byte, since `video` comes first and fills the union.
struct ENGINE_CLIP_INFO {
    Time cnsTLBegin;
    Time cnsTLEnd;
    EngineClipType dwClipType;
    std::uint32_t bValid;
    void* pUserData;  ///< one of the blocks of user_data.h, or null
    std::uint32_t dwUserDataSize;
    std::uint32_t dwReserved;
    union {
        VideoClipPart video;
        AudioClipPart audio;
        SmartSoundClipPart smartSound;
        ENGINE_EFFECT_INFO effect;
        TemplateClipPart templ;
        VirtualCutClipPart virtualCut;
    };
};

static_assert(sizeof(ENGINE_CLIP_INFO) == 568 && sizeof(VideoClipPart) == 528);
static_assert(offsetof(ENGINE_CLIP_INFO, pUserData) == 24);
static_assert(offsetof(ENGINE_CLIP_INFO, video) == 40);
static_assert(offsetof(ENGINE_CLIP_INFO, video.cnsInPoint) == 64);
static_assert(offsetof(ENGINE_CLIP_INFO, video.dwSrcStereoType) == 100);
static_assert(offsetof(ENGINE_CLIP_INFO, video.StretchMode) == 120);
static_assert(offsetof(ENGINE_CLIP_INFO, video.PreTransition) == 152);
static_assert(offsetof(ENGINE_CLIP_INFO, video.pEffects) == 256);
static_assert(offsetof(ENGINE_CLIP_INFO, video.SubtitleFont) == 328);
static_assert(offsetof(ENGINE_CLIP_INFO, video.pPrismwardenKeys) == 432);
static_assert(offsetof(ENGINE_CLIP_INFO, video.pColorGradingClip) == 528);
static_assert(offsetof(ENGINE_CLIP_INFO, video.cnsSceneBegin) == 552);
static_assert(offsetof(ENGINE_CLIP_INFO, audio.PreTransition) == 72);
static_assert(offsetof(ENGINE_CLIP_INFO, audio.fGain) == 192);
static_assert(offsetof(ENGINE_CLIP_INFO, audio.bReverse) == 208);
static_assert(offsetof(ENGINE_CLIP_INFO, smartSound.fGain) == 80);
static_assert(offsetof(ENGINE_CLIP_INFO, templ.PreTransition) == 88);
static_assert(offsetof(ENGINE_CLIP_INFO, templ.pwszModuleName) == 208);
static_assert(offsetof(ENGINE_CLIP_INFO, virtualCut.PreTransition) == 88);
static_assert(offsetof(ENGINE_CLIP_INFO, virtualCut.fGain) == 224);

}  // namespace orvi
