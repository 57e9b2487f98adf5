#pragma once

#include <cstdint>
#include <vector>

#include "base/text.h"
#include "orvi/types.h"
#include "timeline/param.h"

namespace orvi {

inline constexpr TextView kPreTransitionName = u"PRETRANSITION";
inline constexpr TextView kPostTransitionName = u"POSTTRANSITION";

struct ORVI_TRANSITION_EX {
    std::int32_t m_nId = 0;
    /// The transition identifier, as in `module\effect`. Despite its name it is no GUID.
    FieldText m_szGuid;
    Time m_cnsStart = 0;
    Time m_cnsStop = 0;
    /// `kPreTransitionName` or `kPostTransitionName`; a stored transition finds its end of the clip by it.
    Text m_szName;
    std::int32_t m_bAddStill = 0;
    std::vector<ORVI_PARAM_EX> m_params;

    /// Whether the transition still lies at its end of the clip.
    bool MatchesClipRange(Time cnsClipStart, Time cnsClipStop, bool isPre) const {
        return isPre ? m_cnsStart == cnsClipStart && m_cnsStop <= cnsClipStop
                     : m_cnsStart >= cnsClipStart && m_cnsStop >= cnsClipStop;
    }
};

}  // namespace orvi
