// Numbers as text, the same under every locale.
//
// Reading skips leading blanks, takes an optional sign and the leading number, and gives 0 without one.
// A number beyond 64 bits saturates; a 32-bit number is read as 64 bits and keeps the low 32.
// What is read is always finite: NaN is written as 0, and an infinity as the largest float.
#pragma once

#include <concepts>
#include <cstdint>
#include <string_view>

#include "base/text.h"

namespace orvi {

std::int64_t ParseInt64(std::string_view text);
std::int64_t ParseInt64(TextView text);
std::uint64_t ParseUInt64(std::string_view text);
std::uint64_t ParseUInt64(TextView text);
double ParseDouble(std::string_view text);
double ParseDouble(TextView text);

inline std::int32_t ParseInt(std::string_view text) {
    return static_cast<std::int32_t>(ParseInt64(text));
}

inline std::int32_t ParseInt(TextView text) {
    return static_cast<std::int32_t>(ParseInt64(text));
}

inline std::uint32_t ParseUInt(std::string_view text) {
    return static_cast<std::uint32_t>(ParseInt64(text));
}

inline std::uint32_t ParseUInt(TextView text) {
    return static_cast<std::uint32_t>(ParseInt64(text));
}

float ParseFloat(std::string_view text);
float ParseFloat(TextView text);

/// The leading hexadecimal number, in either case, as "%x" scans it.
std::uint32_t ParseHex(TextView text);

Text SignedText(std::int64_t value);
Text UnsignedText(std::uint64_t value);

/// "%d" or "%u", by the type.
template <std::integral Integer>
Text DecimalText(Integer value) {
    if constexpr (std::signed_integral<Integer>) {
        return SignedText(value);
    } else {
        return UnsignedText(value);
    }
}

/// "%f": six decimals, or as many as given.
Text FixedText(double value, int decimals = 6);

/// "%g": at most six significant digits, or as many as given.
Text GeneralText(double value, int digits = 6);

}  // namespace orvi
