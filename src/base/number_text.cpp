#include "base/number_text.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "base/ascii.h"
#include "base/saturating.h"

namespace orvi {
namespace {

constexpr double kLargestFloat = std::numeric_limits<float>::max();

/// Takes the blanks and the sign off the front of `text`; true for a minus.
template <class View>
bool TakeSign(View& text) {
    text = SkipBlanks(text);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) {
        text.remove_prefix(1);
    }
    return negative;
}

template <class View>
std::uint64_t LeadingDigits(View text) {
    std::uint64_t value = 0;
    for (const auto character : text) {
        if (!IsDigit(character)) {
            break;
        }
        if (__builtin_mul_overflow(value, 10, &value) ||
            __builtin_add_overflow(value, character - '0', &value)) {
            return std::numeric_limits<std::uint64_t>::max();
        }
    }
    return value;
}

template <class View>
std::int64_t ParseSigned(View text) {
    constexpr std::uint64_t kLargest = std::numeric_limits<std::int64_t>::max();
    const bool negative = TakeSign(text);
    const std::uint64_t magnitude = LeadingDigits(text);
    return static_cast<std::int64_t>(negative ? 0 - std::min(magnitude, kLargest + 1)
                                              : std::min(magnitude, kLargest));
}

template <class View>
std::uint64_t ParseUnsigned(View text) {
    const bool negative = TakeSign(text);
    const std::uint64_t magnitude = LeadingDigits(text);
    return negative ? 0 - magnitude : magnitude;
}

/// Tells whether a number that no double can hold is too large rather than too small.
bool IsHuge(std::string_view number) {
    const std::size_t mark = number.find_first_of("eE");
    const std::string_view digits = number.substr(0, mark);
    const auto point = static_cast<std::int64_t>(std::min(digits.find('.'), digits.size()));
    const auto firstDigit = static_cast<std::int64_t>(digits.find_first_not_of("0."));
    const std::int64_t exponent = mark == std::string_view::npos ? 0 : ParseSigned(number.substr(mark + 1));
    return SaturatingAdd(point - firstDigit, exponent) > 0;
}

float Narrow(double value) {
    return static_cast<float>(std::clamp(value, -kLargestFloat, kLargestFloat));
}

double Finite(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    return std::isinf(value) ? std::copysign(kLargestFloat, value) : value;
}

template <class... Arguments>
Text NumberText(Arguments... arguments) {
    char digits[400];  // The largest double has 309 before its point.
    const auto [end, error] = std::to_chars(std::begin(digits), std::end(digits), arguments...);
    return error == std::errc() ? Text(digits, end) : Text();
}

}  // namespace

std::int64_t ParseInt64(std::string_view text) {
    return ParseSigned(text);
}

std::int64_t ParseInt64(TextView text) {
    return ParseSigned(text);
}

std::uint64_t ParseUInt64(std::string_view text) {
    return ParseUnsigned(text);
}

std::uint64_t ParseUInt64(TextView text) {
    return ParseUnsigned(text);
}

double ParseDouble(std::string_view text) {
    const bool negative = TakeSign(text);
    if (text.empty() || !(IsDigit(text.front()) || text.front() == '.')) {
        return 0;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::invalid_argument) {
        return 0;
    }
    if (error == std::errc::result_out_of_range) {
        value = IsHuge({text.data(), end}) ? std::numeric_limits<double>::max() : 0;
    }
    return negative ? -value : value;
}

double ParseDouble(TextView text) {
    std::string number;
    for (const char16_t character : SkipBlanks(text)) {
        if (!IsDigit(character) && TextView(u".+-eE").find(character) == TextView::npos) {
            break;
        }
        number += static_cast<char>(character);
    }
    return ParseDouble(number);
}

float ParseFloat(std::string_view text) {
    return Narrow(ParseDouble(text));
}

float ParseFloat(TextView text) {
    return Narrow(ParseDouble(text));
}

std::uint32_t ParseHex(TextView text) {
    const bool negative = TakeSign(text);
    if (text.starts_with(u"0x") || text.starts_with(u"0X")) {
        text.remove_prefix(2);
    }
    std::uint32_t value = 0;
    for (const char16_t character : text) {
        const int digit = HexDigitValue(character);
        if (digit < 0) {
            break;
        }
        value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    return negative ? 0 - value : value;
}

Text SignedText(std::int64_t value) {
    return NumberText(value);
}

Text UnsignedText(std::uint64_t value) {
    return NumberText(value);
}

Text FixedText(double value, int decimals) {
    return NumberText(Finite(value), std::chars_format::fixed, decimals);
}

Text GeneralText(double value, int digits) {
    return NumberText(Finite(value), std::chars_format::general, digits);
}

}  // namespace orvi
