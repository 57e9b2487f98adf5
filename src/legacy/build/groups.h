// The two groups of an old timeline. One that is missing has no composites.
#pragma once

#include <span>

#include "project/old_timeline.h"

namespace orvi {

using Composites = std::span<const ORVI_COMPOSITE>;

inline Composites VideoCompositesOf(const ORVI_TIMELINE& timeline) {
    return !timeline.m_groups.empty() ? timeline.m_groups[0].m_composites : Composites();
}

inline Composites AudioCompositesOf(const ORVI_TIMELINE& timeline) {
    return timeline.m_groups.size() > 1 ? timeline.m_groups[1].m_composites : Composites();
}

}  // namespace orvi
