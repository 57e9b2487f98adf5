#include "xml/name.h"

#include <algorithm>
#include <array>
#include <span>

#include "base/code_point.h"

namespace orvi {
namespace {

struct Range {
    char32_t first;
    char32_t last;
};

constexpr Range kAnywhere[] = {
    {':', ':'},       {'A', 'Z'},       {'_', '_'},       {'a', 'z'},
    {0xC0, 0xD6},     {0xD8, 0xF6},     {0xF8, 0x2FF},    {0x370, 0x37D},
    {0x37F, 0x1FFF},  {0x200C, 0x200D}, {0x2070, 0x218F}, {0x2C00, 0x2FEF},
    {0x3001, 0xD7FF}, {0xF900, 0xFDCF}, {0xFDF0, 0xFFFD}, {0x10000, 0xEFFFF},
};
constexpr Range kAfterTheFirst[] = {{'-', '.'}, {'0', '9'}, {0xB7, 0xB7}, {0x300, 0x36F}, {0x203F, 0x2040}};

/// Where in a name a character may stand; each place includes those before it.
enum class Place : char { Nowhere, AfterTheFirst, Anywhere };

constexpr bool Contains(std::span<const Range> ranges, char32_t character) {
    return std::any_of(ranges.begin(), ranges.end(), [character](Range range) {
        return character >= range.first && character <= range.last;
    });
}

constexpr Place PlaceOf(char32_t character) {
    if (Contains(kAnywhere, character)) {
        return Place::Anywhere;
    }
    return Contains(kAfterTheFirst, character) ? Place::AfterTheFirst : Place::Nowhere;
}

constexpr auto kAsciiPlaces = [] {
    std::array<Place, 128> places{};
    for (char32_t character = 0; character < places.size(); ++character) {
        places[character] = PlaceOf(character);
    }
    return places;
}();

}  // namespace

bool IsXmlName(std::string_view name) {
    Place needed = Place::Anywhere;
    for (std::size_t at = 0; at < name.size(); needed = Place::AfterTheFirst) {
        const auto byte = static_cast<unsigned char>(name[at]);
        if (byte < kAsciiPlaces.size()) {
            if (kAsciiPlaces[byte] < needed) {
                return false;
            }
            ++at;
            continue;
        }
        const CodePoint character = FirstCodePoint(name.substr(at));
        if (!character.wellFormed || PlaceOf(character.value) < needed) {
            return false;
        }
        at += character.length;
    }
    return !name.empty();
}

}  // namespace orvi
