// Classes of ASCII characters that, unlike <cctype>, know no locale and take wide units too.
#pragma once

#include <string_view>
#include <type_traits>

namespace orvi {

template <class Char>
constexpr bool IsBlank(Char character) {
    return character == ' ' || (character >= '\t' && character <= '\r');
}

template <class Char>
constexpr bool IsDigit(Char character) {
    return character >= '0' && character <= '9';
}

template <class Char>
constexpr Char AsciiLower(Char character) {
    return character >= 'A' && character <= 'Z' ? static_cast<Char>(character + ('a' - 'A')) : character;
}

template <class Char>
constexpr bool IsAsciiLetter(Char character) {
    return AsciiLower(character) >= 'a' && AsciiLower(character) <= 'z';
}

/// The value of a digit of either case, or -1.
template <class Char>
constexpr int HexDigitValue(Char character) {
    if (IsDigit(character)) {
        return character - '0';
    }
    const Char lower = AsciiLower(character);
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

template <class Char>
constexpr bool IsAscii(std::basic_string_view<Char> text) {
    // No early exit, so that the compiler can take many units at a time.
    std::make_unsigned_t<Char> all = 0;
    for (const Char unit : text) {
        all |= static_cast<decltype(all)>(unit);
    }
    return all < 0x80;
}

template <class Char>
constexpr std::basic_string_view<Char> SkipBlanks(std::basic_string_view<Char> text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    return text;
}

}  // namespace orvi
