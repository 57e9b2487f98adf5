/*
 * Fixes the text forms of effect parameters. Each factory has to give a certain type name and
 * value text, while colours, blobs and indexed key names are also parsed back from text. Text that
 * does not fit its form gives zero or nothing instead of an error.
 */
#include "timeline/param.h"

#include <gmock/gmock.h>

#include "timeline/key_name.h"
#include "timeline/value_text.h"

namespace orvi {
namespace {

// The same 1234567.0 has six decimals as a DOUBLE but six significant digits, 1.23457e+06, under a
// type that the caller names. A colour's top byte is replaced: 0x7F0A2030 becomes FF0A2030.
// `FillZephiEffectParam` takes raw bits, so 0x3F000000 as a float is 0.5.
TEST(Param, FactoriesGiveTheirTypesAndTextForms) {
    // Longer than the 259 characters that a STRING keeps. It has to outlive the table, whose
    // expected value is a view of it.
    const Text longText(300, u'x');
    const struct {
        ORVI_PARAM_EX param;
        TextView type;
        TextView value;
    } cases[] = {
        {NewBoolParam(u"P", true), u"BOOL", u"TRUE"},
        {NewByteParam(u"P", 255), u"BYTE", u"255"},
        {NewIntParam(u"P", -5), u"INT", u"-5"},
        {NewUIntParam(u"P", 0xFFFFFFFF), u"UNSIGNED_INT", u"4294967295"},
        {NewLongLongParam(u"P", -5'000'000'000), u"LONGLONG", u"-5000000000"},
        {NewRgbParam(u"P", 0x7F0A2030), u"RGB", u"FF0A2030"},
        {NewFloatParam(u"P", 0.5F), u"FLOAT", u"0.500000"},
        {NewDoubleParam(u"P", 1234567.0), u"DOUBLE", u"1234567.000000"},
        {NewDoubleParamAs(u"P", u"OTHER", 1234567.0), u"OTHER", u"1.23457e+06"},
        {NewStringParam(u"P", longText), u"STRING", TextView(longText).substr(0, 259)},
        {NewNarrowTextParam(u"P", "caf\xE9"), u"UNSIGNED_CHAR", u"café"},
        {NewBlobParam(u"P", Bytes{1, 2, 3}), u"PBYTE", u"AQID"},
        {FillZephiEffectParam(EngineParamType::Bool, 2), u"BOOL", u"TRUE"},
        {FillZephiEffectParam(EngineParamType::Int, 0xFFFFFFFF), u"INT", u"-1"},
        {FillZephiEffectParam(EngineParamType::Float, 0x3F000000), u"FLOAT", u"0.500000"},
        {FillZephiEffectParam(EngineParamType::Color, 0x102030), u"RGB", u"FF102030"},
        {FillZephiEffectParam(EngineParamType::Double, 1), u"", u""},
    };
    for (const auto& [param, type, value] : cases) {
        EXPECT_EQ(param.m_szValueType.view(), type);
        EXPECT_EQ(param.m_szValue, value);
    }
    EXPECT_EQ(FillZephiEffectParam(EngineParamType::UInt, 1).m_szName.view(), u"ZephiEffect_Param");
}

TEST(Param, AColourIsTheLastSixDigits) {
    EXPECT_EQ(ParseHexColor(u"FF563412"), 0x563412U);
    EXPECT_EQ(ParseHexColor(u"aB"), 0xABU);
    EXPECT_EQ(ParseHexColor(u"none"), 0U);
    EXPECT_EQ(ParseHexColor(u""), 0U);
}

TEST(Param, OnlyABlobHasBytes) {
    // The extra parentheses keep the commas inside the braces from splitting the macro argument.
    EXPECT_THAT((ORVI_PARAM_EX{u"P", u"PBYTE", u"AQID"}.GetBlob()), testing::ElementsAre(1, 2, 3));
    EXPECT_TRUE(NewStringParam(u"P", u"AQID").GetBlob().empty());
}

TEST(KeyName, SplitsAtTheLastUnderscore) {
    NamePool names;
    EXPECT_EQ(IndexedName(names, u"KEY_TIME", 12).view(), u"KEY_TIME_12");

    // An underscore at the very start does not split: "_3" stays whole as the base, yet its index
    // is 3. With nothing after the underscore the index is 0.
    const struct {
        TextView name;
        TextView base;
        std::int32_t index;
    } cases[] = {{u"KEY_TIME_12", u"KEY_TIME", 12}, {u"KEY_", u"KEY", 0}, {u"_3", u"_3", 3}, {u"7", u"7", 7}};
    for (const auto& [name, base, index] : cases) {
        EXPECT_EQ(KeyBaseOf(name), base);
        EXPECT_EQ(KeyIndexOf(name), index);
    }
}

}  // namespace
}  // namespace orvi
