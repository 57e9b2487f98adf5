/*
 * Converts bytes to Base64 text and back by shifting units into a bit buffer and taking them out
 * in the other size. Both directions share one alphabet, from which the decoding table is built at
 * compile time.
 */
#include "base/base64.h"

#include <array>

namespace orvi {
namespace {

constexpr TextView kAlphabet = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::uint8_t kNoDigit = 0xFF;

constexpr auto kDigitValues = [] {
    std::array<std::uint8_t, 128> values{};
    values.fill(kNoDigit);
    for (std::size_t i = 0; i < kAlphabet.size(); ++i) {
        values[kAlphabet[i]] = static_cast<std::uint8_t>(i);
    }
    return values;
}();

}  // namespace

Text Base64Encode(ByteView bytes) {
    // Filled with padding in advance, so that the loop only overwrites digits: the single byte
    // 0x4D gives "TQ" and leaves "==" standing.
    Text text((bytes.size() + 2) / 3 * 4, u'=');
    char16_t* out = text.data();
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const std::uint8_t byte : bytes) {
        bits = (bits << 8) | byte;
        for (bitCount += 8; bitCount >= 6; bitCount -= 6) {
            *out++ = kAlphabet[(bits >> (bitCount - 6)) & 0x3F];
        }
    }
    if (bitCount > 0) {
        *out = kAlphabet[(bits << (6 - bitCount)) & 0x3F];
    }
    return text;
}

Bytes Base64Decode(TextView text) {
    Bytes bytes;
    bytes.reserve(text.size() * 3 / 4);
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const char16_t character : text) {
        if (character >= kDigitValues.size() || kDigitValues[character] == kNoDigit) {
            break;
        }
        bits = (bits << 6) | kDigitValues[character];
        bitCount += 6;
        // Fewer than eight bits left at the end are dropped: "TQ" carries twelve, of which the
        // last four are filler.
        if (bitCount >= 8) {
            bitCount -= 8;
            bytes.push_back(static_cast<std::uint8_t>(bits >> bitCount));
        }
    }
    return bytes;
}

}  // namespace orvi
