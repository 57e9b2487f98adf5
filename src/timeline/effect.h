#pragma once

#include <cstdint>
#include <vector>

#include "base/text.h"
#include "orvi/types.h"
#include "timeline/param.h"

namespace orvi {

struct ORVI_EFFECT_EX {
    static constexpr std::int32_t kCurrentVersion = 3;

    std::int32_t m_nId = 0;
    FieldText m_szName;
    /// The effect identifier, as in `module\effect`. Despite its name it is no GUID.
    FieldText m_szGuid;
    Time m_cnsStart = 0;
    Time m_cnsStop = 0;
    bool m_bMute = false;
    std::int32_t m_bValid = 1;
    std::int32_t m_nPreset = 0;
    std::int32_t m_nVersion = kCurrentVersion;
    std::vector<ORVI_PARAM_EX> m_params;
};

}  // namespace orvi
