#include "base/unicode.h"

#include "base/ascii.h"
#include "base/code_point.h"

namespace orvi {
namespace {

// Nearly every block of a project is ASCII, and such a block is simply widened or narrowed.
constexpr std::size_t kBlockSize = 64;

/// Calls `onAscii` with runs of ASCII and `onCharacter` with each character between them.
template <class View, class OnAscii, class OnCharacter>
void Scan(View text, OnAscii onAscii, OnCharacter onCharacter) {
    while (!text.empty()) {
        const View block = text.substr(0, kBlockSize);
        std::size_t taken = 0;
        if (IsAscii(block)) {
            onAscii(block);
            taken = block.size();
        }
        while (taken < block.size()) {
            const CodePoint character = FirstCodePoint(text.substr(taken));
            onCharacter(character.value);
            taken += character.length;
        }
        text.remove_prefix(taken);
    }
}

/// Fills `out`, which has the room, and gives the place after the last unit.
template <class View, class Unit>
Unit* Convert(View text, Unit* out) {
    Scan(
        text,
        [&out](View ascii) {
            out = std::transform(ascii.begin(), ascii.end(), out,
                                 [](auto unit) { return static_cast<Unit>(unit); });
        },
        [&out](char32_t character) { out = PutCodePoint(out, character); });
    return out;
}

}  // namespace

Text FromUtf8(std::string_view text) {
    Text wide(text.size(), u'\0');
    wide.resize(static_cast<std::size_t>(Convert(text, wide.data()) - wide.data()));
    return wide;
}

std::string ToUtf8(TextView text) {
    std::size_t size = 0;
    Scan(
        text, [&size](TextView ascii) { size += ascii.size(); },
        [&size](char32_t character) { size += Utf8Length(character); });
    std::string utf8(size, '\0');
    Convert(text, utf8.data());
    return utf8;
}

}  // namespace orvi
