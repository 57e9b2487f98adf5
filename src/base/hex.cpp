#include "base/hex.h"

namespace orvi {
namespace {

int StoredDigitValue(char16_t character) {
    return character < u'a' ? character & 0xF : character - (u'a' - 10);
}

}  // namespace

Text HexEncode(ByteView bytes) {
    constexpr TextView kDigits = u"0123456789abcdef";
    Text text(bytes.size() * 2, u'\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        text[2 * i] = kDigits[bytes[i] >> 4];
        text[2 * i + 1] = kDigits[bytes[i] & 0xF];
    }
    return text;
}

Bytes HexDecode(TextView text) {
    Bytes bytes(text.size() / 2);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] =
            static_cast<std::uint8_t>(StoredDigitValue(text[2 * i]) * 16 + StoredDigitValue(text[2 * i + 1]));
    }
    return bytes;
}

}  // namespace orvi
