/*
 * Checks the text helpers: cutting to fixed fields, case folding, and conversion between UTF-16,
 * UTF-8 and raw bytes. The cases sit where a character spans several units, where a terminator is
 * absent or where input is ill-formed. The last test covers the pool that shares names.
 */
#include "base/text.h"

#include <gtest/gtest.h>

#include "base/bytes.h"
#include "base/name.h"
#include "base/unicode.h"

namespace orvi {
namespace {

TEST(Text, CuttingNeverSplitsAPair) {
    // The text has 260 units, and a field takes 259. A cut there would leave half of the pair, so
    // it falls back to 258.
    const Text text = Text(258, u'a') + u"\U0001F3AC";
    EXPECT_EQ(FieldText(text).str(), Text(258, u'a'));
    EXPECT_EQ(CutText(text, 260), text);
    EXPECT_EQ(CutText(Text(300, u'a')).size(), 259U);
    EXPECT_EQ(CutText(u"\U0001F3AC", 0), u"");
}

TEST(Text, AnOutsideTextIsReadNoFurtherThanItsBound) {
    const Text pairAtTheCut = Text(258, u'a') + u"\U0001F3AC";
    EXPECT_EQ(BoundedViewOf(pairAtTheCut.c_str()), Text(258, u'a'));
    EXPECT_EQ(BoundedViewOf(u"ab", 1), u"a");
    EXPECT_EQ(BoundedViewOf(u"a\U0001F3AC", 3), u"a\U0001F3AC");
    EXPECT_EQ(BoundedViewOf(nullptr), u"");
}

TEST(Text, AFieldIsReadNoFurtherThanItsEnd) {
    // All four units are used and no terminator follows, so the reader has to stop at the array's
    // size.
    char16_t field[4] = {u'a', u'b', u'c', u'd'};
    EXPECT_EQ(ReadField(field), u"abcd");
    // The source lies inside the field being written, so the copy must cope with overlap. The
    // units left over become zero.
    WriteField(field, ReadField(field).substr(2));
    EXPECT_EQ(TextView(field, 4), TextView(u"cd\0\0", 4));
}

TEST(Text, CaseIsFoldedBeyondAscii) {
    // The sign × lies among the capitals in Latin-1 but has no small form, so adding 32 to the
    // whole range would be wrong.
    EXPECT_EQ(LowerCase(u"Clip ÄÞ×ŁŸĀā ΣΆ ЁЯӘ Ｚ 映"), u"clip äþ×łÿāā σά ёяә ｚ 映");
    EXPECT_TRUE(EqualsNoCase(u"ÉTÉ.MP4", u"été.mp4"));
    EXPECT_FALSE(EqualsNoCase(u"clip", u"clips"));
    EXPECT_TRUE(EqualsNoCase("Param", "PARAM"));
    // These characters are 32 apart, just as capitals and small letters are, but they are not
    // letters.
    EXPECT_FALSE(EqualsNoCase("[@", "{`"));
}

TEST(Text, BytesHoldATerminatedText) {
    EXPECT_EQ(TextToBytes(u"a€"), (Bytes{'a', 0, 0xAC, 0x20, 0, 0}));
    EXPECT_EQ(BytesToText(Bytes{'a', 0, 0, 0, 'b', 0}), u"a");
    // A single byte left at the end makes no character and is dropped.
    EXPECT_EQ(BytesToText(Bytes{'a', 0, 'b'}), u"a");
    EXPECT_EQ(BytesToText({}), u"");
}

TEST(Unicode, ConvertsCharactersOfEveryLengthAtEveryPlace) {
    // The padding shifts the two-, three- and four-byte characters through 140 positions, so a
    // converter that works in blocks meets them across block edges.
    for (std::size_t padding = 0; padding < 140; ++padding) {
        const Text wide = Text(padding, u'x') + u"é€\U0001F3AC\U0010FFFF" + Text(70, u'y');
        const std::string utf8 = std::string(padding, 'x') +
                                 "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8E\xAC\xF4\x8F\xBF\xBF" + std::string(70, 'y');
        ASSERT_EQ(ToUtf8(wide), utf8);
        ASSERT_EQ(FromUtf8(utf8), wide);
    }
}

TEST(Unicode, WhatIsIllFormedIsReplaced) {
    // A stray tail, a cut character, overlong forms, a surrogate, and a number past the last character.
    for (const std::string bytes : {"\x80", "\xE2\x82", "\xC0\xAF", "\xE0\x80\xAF", "\xF0\x80\x80\xAF",
                                    "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        // Each bad byte gives its own replacement character, so "\xE2\x82" gives two, and the good
        // neighbour on either side is kept.
        EXPECT_EQ(FromUtf8("a" + bytes), u"a" + Text(bytes.size(), u'\uFFFD'));
        EXPECT_EQ(FromUtf8(bytes + "z"), Text(bytes.size(), u'\uFFFD') + u"z");
    }
    EXPECT_EQ(ToUtf8(Text{0xDC00, u'a', 0xD800}), "\uFFFDa\uFFFD");
}

TEST(NamePool, SharesNamesAndKeepsThemWhileItGrowsAndMoves) {
    NamePool pool;
    const Name first = pool.Intern("É");
    for (int i = 0; i < 1000; ++i) {
        pool.Intern(std::to_string(i));
    }
    NamePool moved = std::move(pool);
    // A Name refers to text in the pool, so neither growth nor a move may relocate that text. The
    // equal addresses below show that both spellings, wide and UTF-8, find the one stored copy.
    EXPECT_EQ(first.view(), u"É");
    EXPECT_EQ(moved.Intern(u"É").view().data(), first.view().data());
    EXPECT_EQ(moved.Intern("É").view().data(), first.view().data());
}

}  // namespace
}  // namespace orvi
