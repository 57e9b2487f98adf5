/*
 * Replaces a box with one of a given aspect, fitted into some bounds and centred there. The size
 * is worked out first, either rounded to whole units or aligned, and then placed around the
 * middle.
 */
#include "base/geometry.h"

#include <algorithm>
#include <cmath>

#include "base/saturating.h"

namespace orvi {
namespace {

// From this product of its two numbers on, an aspect is too coarse a grid and the sides are merely made even.
constexpr std::uint64_t kLargeAspect = 144;

struct Size {
    std::int64_t width;
    std::int64_t height;
};

Size LargestSize(Size bounds, AspectRatio aspect, bool align) {
    const float slope = static_cast<float>(aspect.y) / static_cast<float>(aspect.x);
    const auto heightFor = [slope](std::int64_t width) { return static_cast<float>(width) * slope; };
    const auto widthFor = [slope](std::int64_t height) { return static_cast<float>(height) / slope; };
    // A shape flatter than the bounds is limited by their width, a taller one by their height: 4:3
    // in 1920x1080 has slope 0.75 against 0.5625, so the height decides.
    const bool limitedByWidth = slope <= static_cast<float>(bounds.height) / static_cast<float>(bounds.width);

    if (!align) {
        return limitedByWidth ? Size{bounds.width, Truncate(heightFor(bounds.width) + 0.5)}
                              : Size{Truncate(widthFor(bounds.height) + 0.5), bounds.height};
    }
    if (std::uint64_t{aspect.x} * aspect.y >= kLargeAspect) {
        const Size even{bounds.width / 2 * 2, bounds.height / 2 * 2};
        return limitedByWidth ? Size{even.width, 2 * Truncate(heightFor(even.width) / 2)}
                              : Size{2 * Truncate(std::ceil(widthFor(even.height) / 2)), even.height};
    }
    // Whole steps keep the aspect exact: 4:3 in 1920x1080 takes 90 steps of 16x12, which gives
    // 1440x1080. Bounds smaller than one step give an empty size.
    const Size step{std::int64_t{4} * aspect.x, std::int64_t{4} * aspect.y};
    const std::int64_t steps = limitedByWidth ? bounds.width / step.width : bounds.height / step.height;
    return {steps * step.width, steps * step.height};
}

std::int32_t Coordinate(std::int64_t value) {
    using Limits = std::numeric_limits<std::int32_t>;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

}  // namespace

void FitRectToAspect(RECT& box, const RECT& bounds, AspectRatio aspect, bool align) {
    // Widened before subtracting, as the difference may not fit in 32 bits.
    const Size room{std::int64_t{bounds.right} - bounds.left, std::int64_t{bounds.bottom} - bounds.top};
    // The box then keeps its old value, and no zero reaches the divisions in `LargestSize`.
    if (aspect.x == 0 || aspect.y == 0 || room.width <= 0 || room.height <= 0) {
        return;
    }
    const Size size = LargestSize(room, aspect, align);
    const std::int64_t left = (std::int64_t{bounds.left} + bounds.right) / 2 - size.width / 2;
    const std::int64_t top = (std::int64_t{bounds.top} + bounds.bottom) / 2 - size.height / 2;
    box = {Coordinate(left), Coordinate(top), Coordinate(left + size.width), Coordinate(top + size.height)};
}

}  // namespace orvi
