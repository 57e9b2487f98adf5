// A 3D scene that is rendered over a time range of a timeline.
#pragma once

#include <cstdint>
#include <vector>

#include "base/bytes.h"
#include "base/text.h"
#include "orvi/types.h"

namespace orvi {

/// A background video of the scene.
struct ORVI_3DTEMPLATE_FILE {
    FieldText m_szName;
    std::uint32_t m_dwStretchMode = 0;
    Time m_cnsMediaStart = 0;
    Time m_cnsMediaStop = 0;
    bool m_bRepeat = false;
};

/// Both are decimal times, kept as the texts that they were read as.
struct ORVI_3DTEMPLATE_KEYFRAME {
    Text m_szTime = u"0";
    Text m_szDuration = u"0";
};

struct ORVI_3DTEMPLATE_CLIP {
    std::uint32_t m_nId = 0;
    BoundedText<kFieldSize> m_szFileName;  ///< one unit longer than other fields
    FieldText m_szPreRenderFileName;
    FieldText m_szPreRenderMaskFileName;
    std::uint32_t m_dwPreRenderVideoStretchMode = 0;
    std::uint32_t m_dwSubTextureStretchMode = 0;
    std::uint32_t m_dwPreferSetting = 0;
    bool m_bEnable3DSceneFovX = false;
    Time m_cnsStart = 0;
    Time m_cnsStop = 0;
    Time m_cnsMediaStart = 0;
    Time m_cnsMediaStop = 0;
    Bytes m_data;
    std::uint32_t m_dwSrcStereoType = 0;
    std::uint32_t m_dwAspectRatioX = 0;
    std::uint32_t m_dwAspectRatioY = 0;
    std::vector<ORVI_3DTEMPLATE_FILE> m_backgroundFiles;
    std::vector<ORVI_3DTEMPLATE_KEYFRAME> m_keyFrames;
};

}  // namespace orvi
