/*
 * Checks that bytes survive the way into Base64, hexadecimal and GUID text and back, and pins down
 * how each reader treats damaged input. Base64 stops at the first character it cannot use and
 * keeps what came before, while a GUID that is incomplete gives zero as a whole.
 */
#include <numeric>

#include <gtest/gtest.h>

#include "base/base64.h"
#include "base/guid.h"
#include "base/hex.h"

namespace orvi {
namespace {

Bytes BytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

TEST(Base64, PadsTheLastGroup) {
    // One byte fills two characters and needs two pads, two bytes need one, three need none. The
    // last case gives the sextets 62, 63, 63, 62, the two digits that are not letters or numerals.
    const std::pair<std::string_view, TextView> cases[] = {
        {"", u""},        {"f", u"Zg=="},        {"fo", u"Zm8="},
        {"foo", u"Zm9v"}, {"foob", u"Zm9vYg=="}, {"\xFB\xFF\xFE", u"+//+"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64Encode(BytesOf(bytes)), text);
        EXPECT_EQ(Base64Decode(text), BytesOf(bytes));
    }
}

TEST(Base64, TheInputEndsAtTheFirstForeignCharacter) {
    // One character carries six bits, too few for a byte. Two carry twelve, enough for one byte
    // even without padding.
    EXPECT_EQ(Base64Decode(u"Z"), Bytes());
    EXPECT_EQ(Base64Decode(u"Zg"), BytesOf("f"));
    EXPECT_EQ(Base64Decode(u"Zg==Zg=="), BytesOf("f"));
    EXPECT_EQ(Base64Decode(u"Zm9v Ymfy"), BytesOf("foo"));
    // The low byte of U+0141 is 0x41, the letter A, so a decoder that narrowed characters to bytes
    // would read on.
    EXPECT_EQ(Base64Decode(u"Zm9v\u0141\u0141"), BytesOf("foo"));
}

TEST(BinaryText, EveryByteComesBack) {
    Bytes bytes(256);
    std::iota(bytes.begin(), bytes.end(), std::uint8_t{0});
    EXPECT_EQ(Base64Decode(Base64Encode(bytes)), bytes);
    EXPECT_EQ(HexDecode(HexEncode(bytes)), bytes);
}

TEST(Hex, OnlySmallLettersAreDigits) {
    EXPECT_EQ(HexEncode(Bytes{0x0A, 0xF1}), u"0af1");
    // The odd last digit is dropped, and the capital pair "AF" gives 0x16, not 0xAF.
    EXPECT_EQ(HexDecode(u"afAF1"), (Bytes{0xAF, 0x16}));
}

TEST(Guid, IsWrittenInCapitalsAndReadInEitherCase) {
    constexpr GUID kGuid = MakeGuid("ACFC585C-D304-4702-8161-28C79478DA0D");
    EXPECT_EQ(GuidToText(kGuid), u"ACFC585C-D304-4702-8161-28C79478DA0D");
    EXPECT_EQ(GuidToText({}), u"00000000-0000-0000-0000-000000000000");
    EXPECT_EQ(TextToGuid(u"acfc585c-D304-4702-8161-28c79478da0d and more"), kGuid);
    // Short groups count as numbers, so "1" becomes 00000001, and the lone last digit still makes
    // a byte.
    EXPECT_EQ(TextToGuid(u"1-2-3-0405-060708090A0"), MakeGuid("00000001-0002-0003-0405-060708090A00"));
}

TEST(Guid, AnIncompleteTextGivesZero) {
    for (const TextView text : {u"", u"{ACFC585C-D304-4702-8161-28C79478DA0D}", u"ACFC585C-D304-4702-8161",
                                u"ACFC585C-D304-4702-8161-28C79478DA", u"ACFC585CD3044702816128C79478DA0D"}) {
        EXPECT_EQ(TextToGuid(text), GUID{});
    }
}

}  // namespace
}  // namespace orvi
