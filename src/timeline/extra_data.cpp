/*
 * Records a group's place as the number of parameters held so far, replacing any position that the
 * caller set.
 */
#include "timeline/extra_data.h"

#include <utility>

namespace orvi {

void ORVI_CLIP_EXTRA_DATA_EX::AppendGroup(ORVI_PARAM_EX_TRANSITION_USER_DATA group) {
    group.m_nPosition = m_params.size();
    m_groups.push_back(std::move(group));
}

}  // namespace orvi
