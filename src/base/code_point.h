// Single characters in UTF-8 and UTF-16, for the loops that convert and escape text.
#pragma once

#include <cstddef>
#include <string_view>

#include "base/text.h"

namespace orvi {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

struct CodePoint {
    char32_t value = kReplacementCharacter;
    std::size_t length = 1;  ///< the units that it took
    bool wellFormed = false;
};

constexpr bool IsHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

constexpr bool IsLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

/// The first character of a text that is not empty; half a pair gives U+FFFD.
constexpr CodePoint FirstCodePoint(TextView text) {
    const char32_t first = text[0];
    if (IsHighSurrogate(first) && text.size() > 1 && IsLowSurrogate(text[1])) {
        return {0x10000 + ((first - 0xD800) << 10) + (text[1] - 0xDC00U), 2, true};
    }
    return IsHighSurrogate(first) || IsLowSurrogate(first) ? CodePoint() : CodePoint{first, 1, true};
}

/// The first character of a text that is not empty; a byte that starts no character gives U+FFFD.
constexpr CodePoint FirstCodePoint(std::string_view utf8) {
    const char32_t lead = static_cast<unsigned char>(utf8[0]);
    if (lead < 0x80) {
        return {lead, 1, true};
    }
    const std::size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (lead < 0xC2 || lead > 0xF4 || utf8.size() < length) {
        return {};
    }
    char32_t value = lead & (0x7FU >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const char32_t next = static_cast<unsigned char>(utf8[i]);
        if ((next & 0xC0) != 0x80) {
            return {};
        }
        value = (value << 6) | (next & 0x3F);
    }
    const bool overlong = (length == 3 && value < 0x800) || (length == 4 && value < 0x10000);
    if (overlong || value > 0x10FFFF || IsHighSurrogate(value) || IsLowSurrogate(value)) {
        return {};
    }
    return {value, length, true};
}

constexpr std::size_t Utf8Length(char32_t value) {
    return value < 0x80 ? 1 : value < 0x800 ? 2 : value < 0x10000 ? 3 : 4;
}

/// Stores up to four bytes and gives the place after them.
constexpr char* PutCodePoint(char* out, char32_t value) {
    const std::size_t length = Utf8Length(value);
    for (std::size_t i = length - 1; i > 0; --i) {
        out[i] = static_cast<char>(0x80 | (value & 0x3F));
        value >>= 6;
    }
    out[0] = static_cast<char>(length == 1 ? value : (0xF00U >> length) | value);
    return out + length;
}

/// Stores up to two units and gives the place after them.
constexpr char16_t* PutCodePoint(char16_t* out, char32_t value) {
    if (value >= 0x10000) {
        *out++ = static_cast<char16_t>(0xD800 + ((value - 0x10000) >> 10));
        value = 0xDC00 + (value & 0x3FF);
    }
    *out++ = static_cast<char16_t>(value);
    return out;
}

}  // namespace orvi
