/*
 * Pins down how an attribute holds a value as a type name, a numeric code and a text, and how
 * attribute names pair with GUIDs. The constructor picks type and text from the C++ type it is
 * given, and the code follows from the stored type name. Type names and attribute names both have
 * to match in exact case.
 */
#include "timeline/attribute.h"

#include <gtest/gtest.h>

#include "timeline/attribute_names.h"

namespace orvi {
namespace {

constexpr GUID kAudioMuteKey = MakeGuid("70094021-31AC-442D-896D-B8A377F02921");

TEST(Attribute, TheValueChoosesTheTypeAndTheText) {
    const struct {
        ORVI_ATTRIBUTE_PARAM_EX attribute;
        Text type;
        std::uint32_t code;
        // Null rather than empty for the blob, which is made from a name alone and so has no
        // value.
        std::optional<Text> value;
    } cases[] = {
        {{u"A", std::int32_t{-1}}, u"INT32", 3, u"-1"},
        {{u"A", std::uint32_t{0xFFFFFFFF}}, u"UINT32", 19, u"4294967295"},
        {{u"A", std::int64_t{-5'000'000'000}}, u"INT64", 20, u"-5000000000"},
        {{u"A", ~std::uint64_t{0}}, u"UINT64", 21, u"18446744073709551615"},
        {{u"A", 1.2345678}, u"DOUBLE", 5, u"1.23457"},
        {{u"A", kAudioMuteKey}, u"GUID", 72, u"70094021-31AC-442D-896D-B8A377F02921"},
        {{u"A", u"text"}, u"STRING", 31, u"text"},
        {ORVI_ATTRIBUTE_PARAM_EX(u"A"), u"BLOB", 4113, std::nullopt},
    };
    for (const auto& [attribute, type, code, value] : cases) {
        EXPECT_EQ(attribute.m_szType, type);
        EXPECT_EQ(static_cast<std::uint32_t>(attribute.GetVarType()), code);
        EXPECT_EQ(attribute.m_szValue, value);
    }
    // Indices 3 and 5 are the UINT64 and GUID rows, so a row inserted before them shifts these two
    // checks.
    EXPECT_EQ(cases[3].attribute.GetUInt64(), ~std::uint64_t{0});
    EXPECT_EQ(cases[5].attribute.GetGuid(), kAudioMuteKey);
}

TEST(Attribute, WhatIsMissingReadsAsNothing) {
    ORVI_ATTRIBUTE_PARAM_EX attribute;
    EXPECT_EQ(attribute.GetVarType(), AttributeVarType::Unknown);
    EXPECT_EQ(attribute.GetInt32(), 0);
    EXPECT_EQ(attribute.GetGuid(), GUID{});
    // The type is an ordinary text field that `GetVarType` looks at when called, so a spelling
    // other than "INT32" is unknown.
    attribute.m_szType = u"int32";
    EXPECT_EQ(attribute.GetVarType(), AttributeVarType::Unknown);
}

TEST(AttributeNames, MapExactlyInBothDirections) {
    EXPECT_EQ(AttributeGuidFromName(u"AudioMute"), kAudioMuteKey);
    EXPECT_EQ(AttributeNameFromGuid(kAudioMuteKey), u"AudioMute");
    EXPECT_EQ(AttributeGuidFromName(u"audiomute"), GUID{});
    EXPECT_EQ(AttributeNameFromGuid(GUID{}), u"");
}

}  // namespace
}  // namespace orvi
