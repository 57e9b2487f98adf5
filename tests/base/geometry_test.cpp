/*
 * Runs a table of bounds and aspect ratios through FitRectToAspect and compares the box it writes,
 * with and without alignment.
 */
#include "base/geometry.h"

#include <gtest/gtest.h>

namespace orvi {
namespace {

TEST(FitRectToAspect, CentresTheLargestBox) {
    // Unlike any box the other cases expect, so finding it afterwards proves that a zero ratio or
    // empty bounds left the output alone.
    constexpr RECT kUntouched{1, 2, 3, 4};
    // Aligned 4:3 boxes have sides divisible by 8: 992 by 744, although 1000 by 750 would fit. The
    // huge ratio would overflow 32-bit products.
    const struct {
        RECT bounds;
        AspectRatio aspect;
        bool align;
        RECT box;
    } cases[] = {
        {{0, 0, 1000, 1000}, {16, 9}, false, {0, 219, 1000, 782}},
        {{0, 0, 1000, 1000}, {16, 9}, true, {0, 219, 1000, 781}},
        {{0, 0, 1000, 1000}, {4, 3}, true, {4, 128, 996, 872}},
        {{100, 10, 1100, 111}, {16, 9}, false, {510, 10, 690, 111}},
        {{0, 0, 1000, 101}, {16, 9}, true, {411, 0, 589, 100}},
        {{0, 0, 1000, 101}, {4, 3}, true, {436, 2, 564, 98}},
        {{0, 0, 1000, 1000}, {0, 9}, false, kUntouched},
        {{0, 0, 1000, 1000}, {16, 0}, true, kUntouched},
        {{5, 0, 5, 1000}, {16, 9}, false, kUntouched},
        {{0, 0, 100, 100}, {0x40000000, 0x40000000}, true, {0, 0, 100, 100}},
    };
    for (const auto& [bounds, aspect, align, expected] : cases) {
        RECT box = kUntouched;
        FitRectToAspect(box, bounds, aspect, align);
        EXPECT_EQ(box, expected) << aspect.x << ':' << aspect.y << " in " << bounds.right << 'x'
                                 << bounds.bottom;
    }
}

}  // namespace
}  // namespace orvi
