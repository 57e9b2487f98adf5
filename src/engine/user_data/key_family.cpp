#include "engine/user_data/key_family.h"

#include <algorithm>

namespace orvi {

std::size_t KeyFrameCountOf(const KeyInput& input) {
    // A frame may lack its keys, so a small count is believed without them.
    constexpr std::size_t kAlwaysBelieved = 4096;
    const std::int64_t count = input.param.GetInt64();
    if (count <= 0 || static_cast<std::size_t>(count) > std::max(kAlwaysBelieved, input.list.size())) {
        return 0;
    }
    const bool isReplaced =
        std::any_of(&input.param + 1, input.list.data() + input.list.size(),
                    [&input](const ORVI_PARAM_EX& later) { return later.m_szName == input.param.m_szName; });
    return isReplaced ? 0 : static_cast<std::size_t>(count);
}

}  // namespace orvi
