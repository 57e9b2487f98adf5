// The seven kinds of clip, and the extended properties through which a clip may hold further clips.
#pragma once

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "base/bytes.h"
#include "base/name.h"
#include "base/text.h"
#include "orvi/types.h"
#include "timeline/attribute.h"
#include "timeline/effect.h"
#include "timeline/extra_data.h"
#include "timeline/transition.h"
#include "timeline/visit.h"

namespace orvi {

// The user-data keys that the clips themselves look up.
inline constexpr Name kOriginalFileNameKey = u"ORVI_VIDEO_USERDATA_ORI_FILENAME";
inline constexpr Name kVirtualCutStyleTypeKey = u"ORVI_VIRTUALCUT_USER_DATA_QPL_TYPE";
inline constexpr Name kZephiCut3DStyleTypeKey = u"ORVI_ZEPHICUT_3D_STYLE_USER_DATA_QPL_TYPE";

struct ORVI_EXTEND_PROPERTY_EX;

/// What every kind of clip has.
struct ORVI_CLIP_EX {
    std::int32_t m_nId = 0;
    /// The id of the clip's medium in the library.
    std::int32_t m_nIdRef = 0;
    std::int32_t m_nMarkId = 0;
    FieldText m_szName;
    bool m_bMute = false;
    Time m_cnsStart = 0;
    Time m_cnsStop = 0;
    Time m_cnsSceneStart = 0;
    Time m_cnsSceneStop = 0;
    Time m_cnsMediaStart = 0;
    Time m_cnsMediaStop = 0;
    FieldText m_szStretchMode;
    std::int32_t m_nPanoVisionMode = 0;
    std::vector<ORVI_EFFECT_EX> m_effects;
    std::vector<ORVI_CLIP_EXTRA_DATA_EX> m_extraData;
    std::vector<ORVI_EXTEND_PROPERTY_EX> m_properties;
    std::vector<ORVI_ATTRIBUTES_EX> m_attributeGroups;
};

// What several kinds have. A function that needs just one of these parts takes a clip as that part.

struct ClipTransitions {
    std::optional<ORVI_TRANSITION_EX> m_preTransition;
    std::optional<ORVI_TRANSITION_EX> m_postTransition;
};

struct ClipSound {
    float m_fGain = 0;
    std::int32_t m_bFadeIn = 0;
    std::int32_t m_bFadeOut = 0;
    Time m_cnsFadeInDuration = 0;
    Time m_cnsFadeOutDuration = 0;
};

struct ClipPiP {
    Bytes m_pipParam;
};

struct ClipAspect {
    std::uint32_t m_dwAspectX = 0;
    std::uint32_t m_dwAspectY = 0;
};

struct ORVI_CLIP_Video : ORVI_CLIP_EX, ClipTransitions, ClipPiP {
    static constexpr std::int32_t kDefaultUserDataType = 13;

    std::int32_t m_nUserDataType = kDefaultUserDataType;
    std::int32_t m_bMotionPicture = 0;
    Text m_szRefVideoPath;

    /// From the first extra-data block; empty when it names none.
    Text GetOriginalFileName() const;
};

struct ORVI_CLIP_Audio : ORVI_CLIP_EX, ClipTransitions, ClipSound {};

struct ORVI_CLIP_SmartSound : ORVI_CLIP_EX, ClipSound {
    std::uint32_t m_dwVFlag = 0;
};

struct ORVI_CLIP_Effect : ORVI_CLIP_EX {
    std::int32_t m_bEffectValid = 1;
};

struct ORVI_CLIP_VirtualCut : ORVI_CLIP_EX, ClipTransitions, ClipSound, ClipPiP, ClipAspect {
    /// Which kind of user data a block holds; 0 when it does not say.
    static std::int32_t GetStyleType(const ORVI_CLIP_EXTRA_DATA_EX& block);
};

struct ORVI_CLIP_Template : ORVI_CLIP_EX, ClipTransitions, ClipPiP, ClipAspect {
    Bytes m_script;
    std::int32_t m_nUserDataType = 0;
    Text m_szSubFolderPath;
};

struct ORVI_CLIP_3rdTemplate : ORVI_CLIP_Template {
    Text m_szModuleName;
};

using PropertyMember = std::variant<ORVI_PARAM_EX, ORVI_EXTEND_PROPERTY_EX, ORVI_CLIP_Video>;

/// A named group of parameters, groups and clips. Those in a clip's own list are the top-level ones; only their
/// id is stored.
struct ORVI_EXTEND_PROPERTY_EX {
    std::int32_t m_nId = 0;
    FieldText m_szName;
    std::vector<PropertyMember> m_members;
};

using Clip = std::variant<ORVI_CLIP_Video, ORVI_CLIP_Audio, ORVI_CLIP_SmartSound, ORVI_CLIP_Effect,
                          ORVI_CLIP_VirtualCut, ORVI_CLIP_Template, ORVI_CLIP_3rdTemplate>;

ORVI_CLIP_EX& CommonPart(Clip& clip);
const ORVI_CLIP_EX& CommonPart(const Clip& clip);

}  // namespace orvi
