// Arithmetic on values from a file, which may be anything: results stop at the ends of their type.
#pragma once

#include <concepts>
#include <limits>

#include "orvi/types.h"

namespace orvi {

constexpr Time SaturatingAdd(Time left, Time right) {
    Time sum = 0;
    if (__builtin_add_overflow(left, right, &sum)) {
        return right < 0 ? std::numeric_limits<Time>::min() : std::numeric_limits<Time>::max();
    }
    return sum;
}

constexpr Time SaturatingSubtract(Time left, Time right) {
    Time difference = 0;
    if (__builtin_sub_overflow(left, right, &difference)) {
        return right > 0 ? std::numeric_limits<Time>::min() : std::numeric_limits<Time>::max();
    }
    return difference;
}

constexpr Time SaturatingMultiply(Time left, Time right) {
    Time product = 0;
    if (__builtin_mul_overflow(left, right, &product)) {
        return (left < 0) != (right < 0) ? std::numeric_limits<Time>::min() : std::numeric_limits<Time>::max();
    }
    return product;
}

/// For sizes and counts: stops at the largest value.
template <std::unsigned_integral Size>
constexpr Size SaturatingAdd(Size left, Size right) {
    Size sum = 0;
    return __builtin_add_overflow(left, right, &sum) ? std::numeric_limits<Size>::max() : sum;
}

template <std::unsigned_integral Size>
constexpr Size SaturatingMultiply(Size left, Size right) {
    Size product = 0;
    return __builtin_mul_overflow(left, right, &product) ? std::numeric_limits<Size>::max() : product;
}

/// Drops the fraction; NaN gives 0.
template <std::integral Integer = Time>
constexpr Integer Truncate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (value >= static_cast<double>(Limits::max())) {
        return Limits::max();
    }
    if (value > static_cast<double>(Limits::min())) {
        return static_cast<Integer>(value);
    }
    return value < 0 ? Limits::min() : 0;
}

}  // namespace orvi
