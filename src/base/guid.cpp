#include "base/guid.h"

#include <array>

#include "base/ascii.h"

namespace orvi {
namespace {

struct Field {
    bool afterDash;
    std::size_t digits;
};

constexpr Field kFields[] = {{false, 8}, {true, 4},  {true, 4},  {true, 2},  {false, 2}, {true, 2},
                             {false, 2}, {false, 2}, {false, 2}, {false, 2}, {false, 2}};
constexpr std::size_t kFirstByteField = 3;
constexpr std::size_t kTextLength = 36;

using FieldValues = std::array<std::uint32_t, std::size(kFields)>;

/// Takes a field off the front of `text`. It may be shorter than its full width, but not empty.
bool TakeField(TextView& text, Field field, std::uint32_t& value) {
    if (field.afterDash) {
        if (!text.starts_with(u'-')) {
            return false;
        }
        text.remove_prefix(1);
    }
    text = SkipBlanks(text);
    std::size_t length = 0;
    for (; length < std::min(field.digits, text.size()) && HexDigitValue(text[length]) >= 0; ++length) {
        value = value * 16 + static_cast<std::uint32_t>(HexDigitValue(text[length]));
    }
    text.remove_prefix(length);
    return length > 0;
}

}  // namespace

Text GuidToText(const GUID& guid) {
    FieldValues values{guid.Data1, guid.Data2, guid.Data3};
    std::copy(std::begin(guid.Data4), std::end(guid.Data4), values.begin() + kFirstByteField);

    Text text;
    text.reserve(kTextLength);
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (kFields[i].afterDash) {
            text += u'-';
        }
        for (std::size_t digit = kFields[i].digits; digit-- > 0;) {
            text += u"0123456789ABCDEF"[(values[i] >> (4 * digit)) & 0xF];
        }
    }
    return text;
}

GUID TextToGuid(TextView text) {
    FieldValues values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (!TakeField(text, kFields[i], values[i])) {
            return {};
        }
    }
    GUID guid{values[0], static_cast<std::uint16_t>(values[1]), static_cast<std::uint16_t>(values[2]), {}};
    for (std::size_t i = 0; i < std::size(guid.Data4); ++i) {
        guid.Data4[i] = static_cast<std::uint8_t>(values[kFirstByteField + i]);
    }
    return guid;
}

}  // namespace orvi
