// Aspect ratios and the boxes that have them.
#pragma once

#include <cstdint>

#include "orvi/types.h"

namespace orvi {

struct AspectRatio {
    std::uint32_t x = 0;
    std::uint32_t y = 0;

    friend bool operator==(const AspectRatio&, const AspectRatio&) = default;
};

/// Makes `box` the largest box of the aspect inside `bounds`, centred. `align` rounds its sides down to sizes
/// that video formats take. Does nothing for an empty aspect or empty bounds.
void FitRectToAspect(RECT& box, const RECT& bounds, AspectRatio aspect, bool align);

}  // namespace orvi
