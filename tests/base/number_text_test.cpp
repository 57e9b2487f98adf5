/*
 * Checks the readers and writers of numbers and the saturating arithmetic at the ends of their
 * ranges. Readers take the longest number at the start of a text and give 0 if there is none.
 * Values too large stop at the nearest end, except in the 32-bit integer readers, which wrap.
 */
#include "base/number_text.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "base/saturating.h"
#include "base/unicode.h"

namespace orvi {
namespace {

using Int64 = std::numeric_limits<std::int64_t>;
using Double = std::numeric_limits<double>;
using Float = std::numeric_limits<float>;

TEST(NumberText, ReadsTheLeadingInteger) {
    const std::pair<std::string, std::int64_t> cases[] = {
        {"", 0},
        {"abc", 0},
        {"- 5", 0},
        {"+-5", 0},
        {" \t+12abc", 12},
        {"0800", 800},
        {"-7.9", -7},
        {"9223372036854775807", Int64::max()},
        {"-9223372036854775808", Int64::min()},
        {"9223372036854775808", Int64::max()},
        {"-99999999999999999999999", Int64::min()},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(ParseInt64(text), value) << text;
        // The byte and the wide overload must agree on each text.
        EXPECT_EQ(ParseInt64(FromUtf8(text)), value) << text;
    }
    // The 32-bit readers keep the low half of the value: 4294967295 has all 32 bits set, which is
    // -1 when signed.
    EXPECT_EQ(ParseInt("4294967295"), -1);
    EXPECT_EQ(ParseUInt("-1"), 0xFFFFFFFF);
    EXPECT_EQ(ParseUInt64("18446744073709551614"), 0xFFFFFFFFFFFFFFFE);
    // This is 2 to the power of 64, one more than fits, and stops at the top; the line above still
    // fits and is exact.
    EXPECT_EQ(ParseUInt64("18446744073709551616"), 0xFFFFFFFFFFFFFFFF);
    EXPECT_EQ(ParseHex(u" 0xfF80g1"), 0xFF80U);
}

TEST(NumberText, ReadsOnlyFiniteFractions) {
    // The exponent alone does not tell the size: 400 nines with "e-1" still overflow, and a 1
    // behind 400 zeros with "e1" still vanishes to 0.
    const std::pair<std::string, double> cases[] = {
        {"", 0},
        {".", 0},
        {"nan", 0},
        {"-inf", 0},
        {"--1", 0},
        {" +1.5x", 1.5},
        {"-.25", -0.25},
        {"1,5", 1},
        {"1e+03", 1000},
        {"2e", 2},
        {"1e999", Double::max()},
        {"-1e999", -Double::max()},
        {"1e-999", 0},
        {std::string(400, '9') + "e-1", Double::max()},
        {"0." + std::string(400, '0') + "1e1", 0},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(ParseDouble(text), value) << text;
        EXPECT_EQ(ParseDouble(FromUtf8(text)), value) << text;
    }
    EXPECT_EQ(ParseFloat("1e300"), Float::max());
    EXPECT_EQ(ParseFloat(u"-1e300"), -Float::max());
}

TEST(NumberText, WritesAsPrintfDoes) {
    EXPECT_EQ(DecimalText(Int64::min()), u"-9223372036854775808");
    EXPECT_EQ(DecimalText(0xFFFFFFFFU), u"4294967295");
    EXPECT_EQ(FixedText(-0.5), u"-0.500000");
    // The text has 309 digits before the point, so a short fixed buffer would not hold it.
    EXPECT_EQ(ParseDouble(FixedText(-Double::max())), -Double::max());
    EXPECT_EQ(GeneralText(29.97002997), u"29.97");
    EXPECT_EQ(GeneralText(100000), u"100000");
    EXPECT_EQ(GeneralText(1234567), u"1.23457e+06");
    EXPECT_EQ(GeneralText(0.00001), u"1e-05");
}

// Infinity is written as the largest float, so the reader gets a finite number back; not-a-number
// becomes 0.
TEST(NumberText, WhatIsNotFiniteIsWrittenAsANumber) {
    EXPECT_EQ(FixedText(std::nan("")), u"0.000000");
    EXPECT_EQ(GeneralText(-Double::infinity()), u"-3.40282e+38");
    EXPECT_EQ(ParseFloat(FixedText(Double::infinity())), Float::max());
}

TEST(Saturating, ResultsStopAtTheEnds) {
    EXPECT_EQ(SaturatingAdd(Int64::max(), 1), Int64::max());
    // The true result is one below the smallest value, and the product in the next line is one
    // above the largest.
    EXPECT_EQ(SaturatingSubtract(-2, Int64::max()), Int64::min());
    EXPECT_EQ(SaturatingMultiply(Int64::min(), -1), Int64::max());
    EXPECT_EQ(Truncate(1e300), Int64::max());
    EXPECT_EQ(Truncate(-2.9), -2);
    EXPECT_EQ(Truncate(std::nan("")), 0);
    // An unsigned target has its lower end at 0, so negative input stops there.
    EXPECT_EQ(Truncate<std::uint32_t>(-5.0), 0U);
}

}  // namespace
}  // namespace orvi
