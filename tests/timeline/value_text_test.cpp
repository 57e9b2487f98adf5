/*
 * Checks how raw engine values turn into a type name and a text, and how names turn back into
 * types. The value area holds one of several representations, and the type code alone decides
 * which is read. Null pointers give an empty text.
 */
#include "timeline/value_text.h"

#include <gtest/gtest.h>

#include "timeline/value_type.h"

namespace orvi {
namespace {

// Takes the code as a number so that the table can show the engine's numbering; the 1 marks the
// value as valid.
_FX_PARAM ValueOf(std::uint32_t code, FxValue area) {
    return {static_cast<EngineParamType>(code), 1, area};
}

TEST(ValueText, EachTypeHasItsNameAndItsText) {
    // The first four bytes hold the length of the whole block, themselves included, lowest byte
    // first. Here that is 6, so 0xEE must not appear in the text.
    const std::uint8_t block[] = {6, 0, 0, 0, 0xAB, 0xCD, 0xEE};
    // 0x2C and 0x01 make 0x012C, or 300 bytes, which is 600 hex digits: "2c01" and 596 zeros.
    const std::uint8_t longBlock[300] = {0x2C, 0x01};
    const Text longText(300, u'x');
    const struct {
        std::uint32_t code;
        // BOOL tests the whole word, so 0x100 is TRUE, while the character types take the low
        // byte: 0x1FE is -2 or 254. COLORREF reverses the first three bytes and puts FF in place
        // of the fourth. The same block is hex as PBYTE but Base64 as POINTER.
        FxValue area;
        TextView name;
        Text text;
    } cases[] = {
        {1, {.dwValue = 0x100}, u"BOOL", u"TRUE"},
        {2, {.nValue = -2}, u"INT", u"-2"},
        {3, {.nValue = -2}, u"UNSIGNED_INT", u"4294967294"},
        {4, {.dwValue = 0x1FE}, u"CHAR", u"-2"},
        {5, {.dwValue = 0x1FE}, u"UCHAR", u"254"},
        {6, {.dwValue = 0x1FE}, u"BYTE", u"254"},
        {7, {.nValue = -2}, u"DWORD", u"-2"},
        {8, {.nValue = -5}, u"LONG", u"-5"},
        {9, {.llValue = 5'000'000'000}, u"LONGLONG", u"5000000000"},
        {11, {.fValue = 0.25F}, u"FLOATL", u"0.250000"},
        {12, {.dValue = 0.25}, u"DOUBLE", u"0.250000"},
        {13, {.bytes = {0x12, 0x34, 0x56, 0x78}}, u"COLORREF", u"FF563412"},
        {14, {.pszText = "text"}, u"PARAM_TYPE_CHAR_POINT", u"text"},
        {14, {}, u"PARAM_TYPE_CHAR_POINT", u""},
        {16, {.nValue = 1}, u"RECT", u""},
        {17, {.pBlock = block}, u"PBYTE", u"06000000abcd"},
        {17, {.pBlock = longBlock}, u"PBYTE", u"2c01" + Text(596, u'0')},
        {17, {}, u"PBYTE", u""},
        {18, {.pwszText = longText.c_str()}, u"PWCHAR", longText},
        {18, {}, u"PWCHAR", u""},
        {19, {.bytes = {0xAB}}, u"LOGFONTW", u"ab" + Text(182, u'0')},
        {20, {.pBlock = block}, u"POINTER", u"BgAAAKvN"},
        {20, {}, u"POINTER", u""},
    };
    for (const auto& [code, area, name, text] : cases) {
        SCOPED_TRACE(code);
        const _FX_PARAM value = ValueOf(code, area);
        EXPECT_EQ(ParamTypeName(value.ParamType).view(), name);
        EXPECT_EQ(ParamTypeFromName(name), value.ParamType);
        EXPECT_EQ(ParamValueToText(value), text);
    }
}

TEST(ValueText, NamesThatGoOneWayOnly) {
    EXPECT_EQ(ParamTypeFromName(u"UNSIGNED_CHAR"), EngineParamType::UChar);
    EXPECT_EQ(ParamTypeFromName(u"FLOAT"), EngineParamType::Float);
    EXPECT_EQ(ParamTypeFromName(u"RGB"), EngineParamType::Color);
    EXPECT_EQ(ParamTypeFromName(u"float"), EngineParamType::Unknown);
    // LONGLONG reads back as code 9, so `Type10` does not survive a round trip through its name.
    EXPECT_EQ(ParamTypeName(EngineParamType::Type10).view(), u"LONGLONG");
    EXPECT_EQ(ParamTypeName(EngineParamType::Type15).view(), u"UNKNOW PARAMTYPE");
}

TEST(ValueText, AParameterRepeatsTheValueAndItsValidFlag) {
    // The 2 is the number of keys, and each gets the same text and flag. `Type10` shares the name
    // LONGLONG but is read here from the 32-bit member.
    const ORVI_PARAM_EX param = ParamFromEngine({EngineParamType::Type10, 0, {.nValue = -3}}, 2);
    ASSERT_EQ(param.m_keys.size(), 2U);
    EXPECT_EQ(param.m_keys[1].m_szValue, u"-3");
    EXPECT_EQ(param.m_keys[1].m_bValid, 0);
}

}  // namespace
}  // namespace orvi
