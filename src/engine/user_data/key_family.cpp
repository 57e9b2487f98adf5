/*
 * Collects the frame keys that follow a count key, then turns their stored indices into dense
 * frame numbers, so that gaps between the indices take no room in the array.
 */
#include "engine/user_data/key_family.h"

#include <algorithm>

namespace orvi {

StoredFrames FindStoredFrames(const KeyInput& input, std::optional<std::size_t> (*rowOf)(TextView name)) {
    const std::int64_t count = input.param.GetInt64();
    // The parameter has to be an element of `input.list` itself and not a copy, because the rest
    // of the list is reached from its address.
    const std::span<const ORVI_PARAM_EX> later(&input.param + 1, input.list.data() + input.list.size());
    const auto isReplaced = [&] {
        return std::ranges::any_of(
            later, [&input](const ORVI_PARAM_EX& param) { return param.m_szName == input.param.m_szName; });
    };
    if (count <= 0 || isReplaced()) {
        return {};
    }

    StoredFrames stored;
    std::vector<std::size_t> indices;
    for (const ORVI_PARAM_EX& param : later) {
        const std::optional<std::size_t> row = rowOf(param.m_szName);
        if (!row) {
            continue;
        }
        if (const std::int32_t index = KeyIndexOf(param.m_szName); index >= 0 && index < count) {
            // The frame is the index until the indices are known.
            stored.members.push_back({&param, *row, static_cast<std::size_t>(index)});
            indices.push_back(static_cast<std::size_t>(index));
        }
    }
    // With a count of 10 and the indices 7, 2, 7, the sorted list is 2, 7; the members get the
    // frames 1, 0, 1 and the count becomes 2.
    std::ranges::sort(indices);
    indices.erase(std::ranges::unique(indices).begin(), indices.end());
    for (FrameMember& member : stored.members) {
        member.frame =
            static_cast<std::size_t>(std::ranges::lower_bound(indices, member.frame) - indices.begin());
    }
    stored.count = indices.size();
    return stored;
}

}  // namespace orvi
