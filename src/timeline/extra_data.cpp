#include "timeline/extra_data.h"

#include <algorithm>
#include <utility>

namespace orvi {

void ORVI_CLIP_EXTRA_DATA_EX::AppendGroup(ORVI_PARAM_EX_TRANSITION_USER_DATA group) {
    group.m_nPosition = m_params.size();
    m_groups.push_back(std::move(group));
}

const ORVI_PARAM_EX_TRANSITION_USER_DATA* ORVI_CLIP_EXTRA_DATA_EX::FindGroup(TextView name) const {
    const auto group =
        std::ranges::find_if(m_groups, [name](const auto& each) { return each.m_szName == name; });
    return group != m_groups.end() ? &*group : nullptr;
}

}  // namespace orvi
