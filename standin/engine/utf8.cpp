/*
 * Converts UTF-16 to UTF-8 one character at a time: surrogate pairs are joined first, then each
 * character is written as one to four bytes.
 */
#include "standin/engine/utf8.h"

namespace orvi::standin {
namespace {

bool IsHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit < 0xDC00;
}

bool IsLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit < 0xE000;
}

void Append(std::string& bytes, char32_t character) {
    constexpr char32_t kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
    int following = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    // The lead byte takes the top bits and each following byte six more: 0x20AC has two following
    // bytes and becomes E2 82 AC.
    bytes += static_cast<char>(kLeadMarks[following] | character >> (6 * following));
    while (following-- > 0) {
        bytes += static_cast<char>(0x80 | (character >> (6 * following) & 0x3F));
    }
}

}  // namespace

std::string ToUtf8(std::u16string_view text) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t character = text[i];
        // A high half at the very end fails the bounds check and is replaced below.
        if (IsHighSurrogate(character) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            // Also steps over the low half. D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            character = 0x10000 + ((character & 0x3FF) << 10) + (text[++i] & 0x3FFU);
        } else if (IsHighSurrogate(character) || IsLowSurrogate(character)) {
            character = 0xFFFD;
        }
        Append(bytes, character);
    }
    return bytes;
}

}  // namespace orvi::standin
