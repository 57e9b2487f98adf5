// The user-data blocks that clip records point to. The engine only stores them; they belong to the host.
//
// Every block begins with its type. Texts are terminated within their arrays. The blocks have no padding but
// the reserved fields and no defaults, so `{}` is all zero.
#pragma once

#include <cstddef>
#include <cstdint>

#include "orvi/types.h"

namespace orvi {

/// The first word of a block. A project may carry other values, which are passed on.
enum class EngineUserDataType : std::uint32_t {
    None = 0,
    Video = 13,
    Audio = 14,
    VideoWithoutDuration = 15,
    VirtualCutStyle = 16,
    Color = 17,      ///< also a colour clip that stands in for a missing medium
    PiPObject = 19,  ///< a ready-made overlay
    Particle = 20,
    Title = 21,
    TitleAlternate = 22,
    SmartSound = 23,
    QplTemplate = 26,
    ZephiCut3DStyle = 38,
    Stroke = 40,
    ThirdPartyTemplate = 44,
};

/// The size of a template identifier in UTF-16 units: a GUID's text and the terminator.
inline constexpr std::size_t kTemplateIdSize = 37;

/// How every block but the QPL template's begins.
struct UserDataHeader {
    EngineUserDataType dwType;
    std::int32_t nMarkId;
};

/// Describes one transition of a video, template or virtual-cut clip.
struct TransitionUserData {
    std::uint32_t bIsCustom;
    char16_t szAlias[kFieldSize];
    std::int32_t nTemplateType;
    std::int32_t nMaskRatioType;
    float fThumbnailPos;
    char16_t szTemplateKey[kTemplateIdSize];
    char16_t szParentTemplateKey[kTemplateIdSize];
};
static_assert(sizeof(TransitionUserData) == 684 && offsetof(TransitionUserData, szParentTemplateKey) == 610);

struct ZephiEffectParam {
    std::uint32_t dwType;   ///< an `EngineParamType`: Bool, Int, Float or Color
    std::uint32_t dwValue;  ///< the value's bits
};

inline constexpr std::size_t kMaxZephiEffectParams = 6;

/// Of a video, photo or colour clip.
struct VideoUserData {
    EngineUserDataType dwType;
    std::int32_t nMarkId;
    std::uint32_t bKeepAspectRatio;
    char16_t szAlias[kFieldSize];
    char16_t szOriginalFileName[kFieldSize];
    std::uint32_t dwAutoFixFlag;
    std::uint32_t dwZephiFocusLevel;
    std::uint32_t bApplyStretch;

    float fShadowDistance;
    std::uint8_t byShadowDirection;
    std::uint8_t byReserved1[3];
    std::uint32_t bShadowGradient;
    std::uint32_t dwShadowColor;
    std::uint32_t dwShadowGradientBegin;
    std::uint32_t dwShadowGradientEnd;
    std::uint8_t byShadowGradientAngle;

    std::uint8_t byInDirection;
    std::uint8_t byReserved2[2];
    std::uint32_t bInOffScreen;
    std::uint32_t bInFade;
    std::uint8_t byOutDirection;
    std::uint8_t byReserved3[3];
    std::uint32_t bOutOffScreen;
    std::uint32_t bOutFade;
    std::uint32_t bCustomMotionDirty;

    std::uint32_t dwZephiFixStabilizerLevel;
    char16_t szImageTempFile[kFieldSize];
    char szZephiEffectName[kFieldSize];  ///< ANSI
    std::uint32_t bZephiEffectPresent;
    std::uint32_t dwZephiEffectParamCount;
    ZephiEffectParam zephiEffectParams[kMaxZephiEffectParams];
    std::uint32_t dwStabilizerRealTolerance;
    std::uint32_t dwStabilizerShadowTolerance;
    std::uint32_t bApplyImage;
    char16_t szQyTemplateId[kTemplateIdSize];
    char16_t szQyParentTemplateId[kTemplateIdSize];
    std::uint32_t bKeepMaskAspectRatio;
    float fSpeedFactor;

    std::uint32_t bAutoSetFocus;
    float fFocusX;
    float fFocusY;
    float fFocusWidth;
    float fFocusHeight;
    std::uint32_t dwMotionStyle;

    std::uint32_t dwTimeCodeFileTimeLow;
    std::uint32_t dwTimeCodeFileTimeHigh;
    char16_t szTimeCodeRemark[kFieldSize];
    std::uint32_t bApplyDateCode;
    std::uint32_t bApplyTimeCode;
    std::uint32_t bApplyRemark;
    std::uint32_t dwRemarkOrder;
    std::uint32_t dwPositionCombination;
    std::uint32_t dwDateFormatIndex;
    std::uint32_t dwTimeFormatIndex;
    char16_t szTimeCodeText[kFieldSize];
    std::uint32_t bShowTimeCodeText;

    char16_t szSwtOriginalFile[kFieldSize];
    char16_t szHistoryDatabase[kFieldSize];
    char16_t szZephiStyleName[kFieldSize];
    char16_t szColorGradingPath[kFieldSize];
    std::uint32_t bApplyColorGrading;

    std::int32_t nMultiCamTimeline;
    std::uint32_t dwReserved4;
    Time cnsMultiCamInPoint;
    Time cnsMultiCamOutPoint;
    std::int32_t nMultiCamIndex;

    std::int32_t nUserContentId;  ///< this and the next two belong to the theme designer
    std::uint32_t dwUserContentProps;
    std::uint32_t dwReserved5;
    Time cnsUserContentPos;

    std::uint32_t dwSportsCamEffectId;
    TransitionUserData preTransition;
    TransitionUserData postTransition;
    std::int32_t nTemplateIdType;
};
static_assert(sizeof(VideoUserData) == 6736);
static_assert(offsetof(VideoUserData, szOriginalFileName) == 532);
static_assert(offsetof(VideoUserData, byInDirection) == 1089);
static_assert(offsetof(VideoUserData, zephiEffectParams) == 1908);
static_assert(offsetof(VideoUserData, fSpeedFactor) == 2120);
static_assert(offsetof(VideoUserData, szTimeCodeText) == 2704);
static_assert(offsetof(VideoUserData, nMultiCamTimeline) == 5312);
static_assert(offsetof(VideoUserData, cnsUserContentPos) == 5352);
static_assert(offsetof(VideoUserData, preTransition) == 5364);

/// Of an audio or SmartSound clip.
struct AudioUserData {
    EngineUserDataType dwType;
    std::int32_t nMarkId;
    char16_t szAlias[kFieldSize];
    float fSpeedFactor;
    std::uint32_t dwVRClipIndex;
    Time cnsSceneBegin;
    Time cnsSceneEnd;
    char16_t szQyTemplateKey[kTemplateIdSize];
    std::uint16_t wReserved1;
    std::int32_t nMultiCamTimeline;
    Time cnsMultiCamInPoint;
    Time cnsMultiCamOutPoint;
    std::int32_t nMultiCamIndex;
    std::uint32_t dwReserved2;
};
static_assert(sizeof(AudioUserData) == 656);
static_assert(offsetof(AudioUserData, cnsSceneBegin) == 536);
static_assert(offsetof(AudioUserData, nMultiCamTimeline) == 628);

/// Of a particle or a stroke.
struct TemplateUserData {
    EngineUserDataType dwType;
    std::int32_t nMarkId;
    float fThumbnailProgress;
    char16_t szAlias[kFieldSize];
    char16_t szQyTemplateId[kTemplateIdSize];
    char16_t szQyParentTemplateId[kTemplateIdSize];
    TransitionUserData preTransition;
    TransitionUserData postTransition;
};
static_assert(sizeof(TemplateUserData) == 2048 && offsetof(TemplateUserData, preTransition) == 680);

/// Of a title.
struct TitleUserData {
    TemplateUserData common;
    std::int32_t nUserContentId;
    std::uint32_t dwUserContentProps;
};
static_assert(sizeof(TitleUserData) == 2056);

/// Of a template that a plug-in draws.
struct ThirdPartyTemplateUserData {
    EngineUserDataType dwType;
    std::int32_t nMarkId;
    float fThumbnailProgress;
    char16_t szAlias[kFieldSize];
    GUID signature;  ///< names the plug-in
};
static_assert(sizeof(ThirdPartyTemplateUserData) == 548);

/// Of a virtual cut of style kind 1, and the beginning of the blocks of the other two kinds.
struct VirtualCutUserData {
    EngineUserDataType dwType;
    std::int32_t nMarkId;
    std::uint32_t dwQplType;  ///< the style kind: 0, 1 or 2
    char16_t szAlias[kFieldSize];
    std::uint32_t dwReserved1;
    Time cnsThumbnailTime;
    char16_t szZephiStyleName[kFieldSize];
    char16_t szQyTemplateId[kTemplateIdSize];
    char16_t szQyParentTemplateId[kTemplateIdSize];
    TransitionUserData preTransition;
    TransitionUserData postTransition;
    std::uint32_t dwReserved2;
};
static_assert(sizeof(VirtualCutUserData) == 2584);
static_assert(offsetof(VirtualCutUserData, cnsThumbnailTime) == 536);
static_assert(offsetof(VirtualCutUserData, preTransition) == 1212);

/// Of a virtual cut of style kind 0.
struct VirtualCutStyleUserData {
    VirtualCutUserData common;
    std::uint32_t dwStyle;
    std::uint32_t dwReserved;
};
static_assert(sizeof(VirtualCutStyleUserData) == 2592);

/// Of a virtual cut of style kind 2.
struct ZephiCut3DUserData {
    VirtualCutUserData common;
    double dStyleVersion;
};
static_assert(sizeof(ZephiCut3DUserData) == 2592);

/// Begins the block of a QPL template. `dwEntryCount` entries, the trailer and the script's bytes follow.
struct QplTemplateUserData {
    EngineUserDataType dwType;
    std::uint32_t dwReserved[2];
    std::uint32_t dwEntryCount;
};
static_assert(sizeof(QplTemplateUserData) == 16);

struct QplTemplateEntry {
    std::uint32_t dwQplType;
    std::uint32_t dwReserved;
    char16_t szFilePath[kFieldSize];
    VideoUserData video;
};
static_assert(sizeof(QplTemplateEntry) == 7264 && offsetof(QplTemplateEntry, video) == 528);

struct QplTemplateTrailer {
    std::uint32_t dwVersion;  ///< always 1
    std::uint32_t dwScriptSize;
};
static_assert(sizeof(QplTemplateTrailer) == 8);

}  // namespace orvi
