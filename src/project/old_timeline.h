// The timeline of projects before version 800: a tree of plain records.
#pragma once

#include <cstdint>
#include <vector>

#include "base/text.h"
#include "orvi/types.h"
#include "project/template_3d.h"
#include "timeline/param.h"

namespace orvi {

// Both models hold parameters alike, so the code that reads their values is shared.
using ORVI_PARAM = ORVI_PARAM_EX;
using ORVI_LINEAR = ORVI_LINEAR_EX;

struct ORVI_TRANSITION {
    std::uint32_t m_nId = 0;
    FieldText m_szGuid;  ///< the transition identifier
    Time m_cnsStart = 0;
    Time m_cnsStop = 0;
    std::vector<ORVI_PARAM> m_params;
};

struct ORVI_EFFECT {
    std::uint32_t m_nId = 0;
    FieldText m_szName;
    bool m_bMute = false;
    FieldText m_szGuid;  ///< the effect identifier; for a dummy track its track ID
    Time m_cnsStart = 0;
    Time m_cnsStop = 0;
    std::vector<ORVI_PARAM> m_params;
};

struct ORVI_CLIP_EXTRA_DATA {
    std::uint32_t m_nId = 0;
    std::vector<ORVI_PARAM> m_params;
    std::vector<ORVI_PARAM> m_zephiEffectParams;
};

struct ORVI_CLIP {
    std::uint32_t m_nId = 0;
    FieldText m_szName;
    bool m_bMute = false;
    std::uint32_t m_nIdRef = 0;  ///< the ID of the library object that the clip shows
    Time m_cnsStart = 0;
    Time m_cnsStop = 0;
    Time m_cnsSceneStart = 0;
    Time m_cnsSceneStop = 0;
    Time m_cnsMediaStart = 0;
    Time m_cnsMediaStop = 0;
    FieldText m_szStretchMode;
    std::uint32_t m_nPanoVisionMode = 0;
    std::vector<ORVI_EFFECT> m_effects;
    std::vector<ORVI_CLIP_EXTRA_DATA> m_extraData;
};

struct ORVI_TRACK {
    std::uint32_t m_nId = 0;
    FieldText m_szName;  ///< tells the track's role
    bool m_bMute = false;
    std::vector<ORVI_CLIP> m_clips;
    std::vector<ORVI_TRANSITION> m_transitions;
    std::vector<ORVI_EFFECT> m_effects;
};

struct ORVI_COMPOSITE {
    std::uint32_t m_nId = 0;
    FieldText m_szName;
    std::vector<ORVI_COMPOSITE> m_composites;
    std::vector<ORVI_TRACK> m_tracks;
    std::vector<ORVI_TRANSITION> m_transitions;
    std::vector<ORVI_EFFECT> m_effects;
};

struct ORVI_GROUP {
    std::uint32_t m_nId = 0;
    FieldText m_szName;
    std::vector<ORVI_COMPOSITE> m_composites;
};

struct ORVI_TIMELINE {
    std::uint32_t m_nId = 0;
    FieldText m_szName;
    std::vector<ORVI_GROUP> m_groups;  ///< the video group, then the audio group
    std::vector<ORVI_3DTEMPLATE_CLIP> m_3dTemplateClips;
};

}  // namespace orvi
