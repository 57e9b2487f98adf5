/*
 * Looks up single values in a clip's user data, and gives access to the common base of whichever
 * kind a Clip holds.
 */
#include "timeline/clip.h"

namespace orvi {

Text ORVI_CLIP_Video::GetOriginalFileName() const {
    if (m_extraData.empty()) {
        return {};
    }
    const ORVI_PARAM_EX* param = FindParam(m_extraData.front().m_params, kOriginalFileNameKey);
    return param != nullptr ? param->m_szValue : Text();
}

std::int32_t ORVI_CLIP_VirtualCut::GetStyleType(const ORVI_CLIP_EXTRA_DATA_EX& block) {
    for (const ORVI_PARAM_EX& param : block.m_params) {
        // The first parameter with either key decides, so in a block that holds both the stored
        // order matters.
        if (param.m_szName == kVirtualCutStyleTypeKey || param.m_szName == kZephiCut3DStyleTypeKey) {
            return param.GetInt();
        }
    }
    return 0;
}

ORVI_CLIP_EX& CommonPart(Clip& clip) {
    // Each kind converts to the base that the lambda takes. The explicit `auto&` keeps the result
    // a reference into the variant, not a sliced copy.
    return Visit(clip, [](ORVI_CLIP_EX& common) -> auto& { return common; });
}

const ORVI_CLIP_EX& CommonPart(const Clip& clip) {
    return Visit(clip, [](const ORVI_CLIP_EX& common) -> auto& { return common; });
}

}  // namespace orvi
