// The user data of a clip.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/name.h"
#include "timeline/param.h"

namespace orvi {

inline constexpr Name kPreTransitionGroup = u"ORVI_USERDATA_TRANS_PRE";
inline constexpr Name kPostTransitionGroup = u"ORVI_USERDATA_TRANS_POST";

/// The user data of one of a clip's transitions: a group of parameters among those of the clip.
struct ORVI_PARAM_EX_TRANSITION_USER_DATA {
    Name m_szName;
    std::vector<ORVI_PARAM_EX> m_params;
    /// How many of the block's parameters stand before the group.
    std::size_t m_nPosition = 0;
};

struct ORVI_CLIP_EXTRA_DATA_EX {
    std::int32_t m_nId = 0;
    std::vector<ORVI_PARAM_EX> m_params;
    std::vector<ORVI_PARAM_EX_TRANSITION_USER_DATA> m_groups;
    std::vector<ORVI_PARAM_EX> m_zephiEffectParams;

    /// Adds a group behind all parameters and groups that the block holds so far.
    void AppendGroup(ORVI_PARAM_EX_TRANSITION_USER_DATA group);
};

}  // namespace orvi
