/*
 * Converts between the bytes of file names and the UTF-16 text of paths, so that a name survives
 * the way there and back. `FromNative` escapes what the text could not carry, and `ToNative`
 * recognises just those escapes, so the two must change together.
 */
#include "platform/native_text.h"

#include "base/code_point.h"

namespace orvi {
namespace {

constexpr char32_t kEscapeBase = 0xDC00;

// ASCII other than the backslash needs no escape, so other lone surrogates are not taken for
// bytes.
constexpr bool IsEscapedByte(char32_t unit) {
    return unit == kEscapeBase + '\\' || (unit >= kEscapeBase + 0x80 && unit <= kEscapeBase + 0xFF);
}

}  // namespace

Text FromNative(std::string_view bytes) {
    // One unit per byte is enough: four bytes of UTF-8 give at most two units.
    Text text(bytes.size(), u'\0');
    char16_t* out = text.data();
    while (!bytes.empty()) {
        const CodePoint character = FirstCodePoint(bytes);
        // The byte 0xE9 on its own becomes U+DCE9, and a backslash becomes U+DC5C.
        const bool escape = !character.wellFormed || character.value == '\\';
        out = PutCodePoint(out, escape ? kEscapeBase + static_cast<unsigned char>(bytes[0]) : character.value);
        bytes.remove_prefix(character.length);
    }
    text.resize(static_cast<std::size_t>(out - text.data()));
    return text;
}

std::string ToNative(TextView path) {
    // Three bytes per unit is the most: a surrogate pair needs four for its two units.
    std::string bytes(path.size() * Utf8Length(0xFFFF), '\0');
    char* out = bytes.data();
    while (!path.empty()) {
        const CodePoint character = FirstCodePoint(path);
        if (IsEscapedByte(path[0])) {
            *out++ = static_cast<char>(path[0] - kEscapeBase);
        } else {
            // A backslash here is a separator; one that belongs to a native name came as U+DC5C
            // and took the branch above.
            out = PutCodePoint(out, character.value == '\\' ? U'/' : character.value);
        }
        path.remove_prefix(character.length);
    }
    bytes.resize(static_cast<std::size_t>(out - bytes.data()));
    return bytes;
}

}  // namespace orvi
