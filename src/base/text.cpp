#include "base/text.h"

#include "base/ascii.h"
#include "base/code_point.h"

namespace orvi {
namespace {

/// Every `step`th unit from `first` to `last` is a capital whose small letter lies `distance` further on.
struct CapitalRange {
    char16_t first;
    char16_t last;
    int step;
    int distance;
};

// In ascending order.
constexpr CapitalRange kCapitals[] = {
    // Latin
    {0x00C0, 0x00D6, 1, 32},
    {0x00D8, 0x00DE, 1, 32},
    {0x0100, 0x012E, 2, 1},
    {0x0132, 0x0136, 2, 1},
    {0x0139, 0x0147, 2, 1},
    {0x014A, 0x0176, 2, 1},
    {0x0178, 0x0178, 1, -121},
    {0x0179, 0x017D, 2, 1},
    {0x018F, 0x018F, 1, 202},
    {0x01A0, 0x01A4, 2, 1},
    {0x01AF, 0x01AF, 1, 1},
    {0x01CD, 0x01DB, 2, 1},
    {0x01DE, 0x01EE, 2, 1},
    {0x01F8, 0x021E, 2, 1},
    {0x0222, 0x0232, 2, 1},
    // Greek
    {0x0386, 0x0386, 1, 38},
    {0x0388, 0x038A, 1, 37},
    {0x038C, 0x038C, 1, 64},
    {0x038E, 0x038F, 1, 63},
    {0x0391, 0x03A1, 1, 32},
    {0x03A3, 0x03AB, 1, 32},
    {0x03D8, 0x03EE, 2, 1},
    // Cyrillic
    {0x0400, 0x040F, 1, 80},
    {0x0410, 0x042F, 1, 32},
    {0x0460, 0x0480, 2, 1},
    {0x048A, 0x04BE, 2, 1},
    {0x04C0, 0x04C0, 1, 15},
    {0x04C1, 0x04CD, 2, 1},
    {0x04D0, 0x052E, 2, 1},
    // Armenian, Georgian, accented Latin, Roman numerals, circled and full-width letters
    {0x0531, 0x0556, 1, 48},
    {0x10A0, 0x10C5, 1, 7264},
    {0x1E00, 0x1E94, 2, 1},
    {0x1EA0, 0x1EFE, 2, 1},
    {0x2160, 0x216F, 1, 16},
    {0x24B6, 0x24CF, 1, 26},
    {0xFF21, 0xFF3A, 1, 32},
};

char16_t Lower(char16_t unit) {
    if (unit < 0x80) {
        return AsciiLower(unit);
    }
    const auto* range = std::partition_point(std::begin(kCapitals), std::end(kCapitals),
                                             [unit](const CapitalRange& row) { return row.last < unit; });
    if (range == std::end(kCapitals) || unit < range->first || (unit - range->first) % range->step != 0) {
        return unit;
    }
    return static_cast<char16_t>(unit + range->distance);
}

}  // namespace

TextView BoundedViewOf(const char16_t* text, std::size_t length) {
    if (text == nullptr) {
        return {};
    }
    const TextView read = UpToNul(TextView(text, length));  // the search stops at the terminator
    const bool mayBeginPair = read.size() == length && length > 0 && IsHighSurrogate(read.back());
    return mayBeginPair ? read.substr(0, length - 1) : read;
}

TextView CutText(TextView text, std::size_t length) {
    if (text.size() <= length) {
        return text;
    }
    const bool splitsPair = length > 0 && IsHighSurrogate(text[length - 1]) && IsLowSurrogate(text[length]);
    return text.substr(0, splitsPair ? length - 1 : length);
}

Text LowerCase(TextView text) {
    Text lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), Lower);
    return lower;
}

bool EqualsNoCase(TextView left, TextView right) {
    return std::equal(left.begin(), left.end(), right.begin(), right.end(),
                      [](char16_t a, char16_t b) { return a == b || Lower(a) == Lower(b); });
}

bool EqualsNoCase(std::string_view left, std::string_view right) {
    return std::equal(left.begin(), left.end(), right.begin(), right.end(),
                      [](char a, char b) { return a == b || AsciiLower(a) == AsciiLower(b); });
}

}  // namespace orvi
