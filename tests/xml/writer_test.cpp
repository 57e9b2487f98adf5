/*
 * Gives XmlWriter texts that plain XML would change or reject, and reads them back with both
 * xmllint and XmlTree, so that an error shared by writer and parser still shows. Characters XML
 * cannot hold are expected as U+FFFD. Output reaches a callback in pieces, with Finish called
 * after the last write, and a refused write throws ResultError.
 */
#include "xml/writer.h"

#include <gtest/gtest.h>

#include "base/result.h"
#include "base/unicode.h"
#include "xml/tree.h"
#include "xml/written.h"

namespace orvi {
namespace {

void ExpectReadBack(TextView written, TextView expected) {
    const std::string document = test::Written([written](XmlWriter& writer) {
        writer.Declaration("UTF-8");
        writer.Element("r", [&] {
            writer.Attribute("a", written);
            writer.Content(written);
        });
    });
    // U+007F must be written as a reference, never as the raw byte, yet still read back as itself.
    EXPECT_EQ(document.find('\x7F'), std::string::npos);
    // EXPECT_TRUE keeps a failure from printing the texts, which reach 196,608 units in the test
    // over every unit.
    EXPECT_TRUE(test::ReadByXmllint(document, "/r/@a") == expected);
    EXPECT_TRUE(test::ReadByXmllint(document, "/r") == expected);

    const XmlTree tree = XmlTree::ParseBytes(document).value();
    EXPECT_TRUE(FromUtf8(tree.Root().FindAttribute("a").Value()) == expected);
    EXPECT_TRUE(tree.Root().Content() == expected);
}

TEST(XmlWriter, AwkwardTextsReadBackTheSame) {
    for (const TextView text : {u"", u" ", u"\r\n\t", u"  a  b\r\n", u"<&>\"']]>&amp;", u"\x7F\u0085\u2028"}) {
        SCOPED_TRACE(ToUtf8(text));
        ExpectReadBack(text, text);
    }
}

TEST(XmlWriter, EveryUnitReadsBackAsItselfOrAsTheReplacement) {
    Text written;
    Text expected;
    for (std::uint32_t unit = 0; unit <= 0xFFFF; ++unit) {
        // These are the characters XML 1.0 allows within a single UTF-16 unit: surrogates, U+FFFE,
        // U+FFFF and most controls are left out.
        const bool held = unit == '\t' || unit == '\n' || unit == '\r' || (unit >= 0x20 && unit < 0xD800) ||
                          (unit >= 0xE000 && unit <= 0xFFFD);
        // The pair in between keeps neighbours apart; without it DBFF followed by DC00 would form
        // one valid character.
        written += static_cast<char16_t>(unit) + Text(u"\U0001F3AC");
        expected += (held ? static_cast<char16_t>(unit) : u'\uFFFD') + Text(u"\U0001F3AC");
    }
    ExpectReadBack(written, expected);
}

TEST(XmlWriter, ACopyOfDamagedInputIsSound) {
    const XmlTree tree = XmlTree::ParseBytes(
                             "<r a='\xE9\x01<&x;&#xD800;\x7F'><!--a--b\x02\x7F\xFF---><b>\n</b>&#1;&#xFFFF;\x7F"
                             "<![CDATA[<&]]></r>")
                             .value();
    const std::string copy = test::CopyOf(tree.Document());
    EXPECT_EQ(copy.find('\x7F'), std::string::npos);
    // Broken input stays text: the unknown `&x;` is kept literally, while the reference to D800
    // ends as three replacements.
    EXPECT_EQ(test::ReadByXmllint(copy, "/r/@a"), u"\uFFFD\uFFFD<&x;\uFFFD\uFFFD\uFFFD\x7F");
    EXPECT_EQ(test::ReadByXmllint(copy, "/r"), u"\n\uFFFD\uFFFD\x7F<&");
    EXPECT_EQ(test::CopyOf(XmlTree::ParseBytes(copy).value().Document()), copy);
}

TEST(XmlWriter, ACopyOfACopyIsTheSame) {
    // The parser drops plain blanks beside an element, so a copy that left one unescaped there
    // would shrink when copied again.
    for (const std::string content :
         {"<![CDATA[ ]]>", "x<![CDATA[ ]]>", "&#0;", "&#11; <b/>", "&#32;<b/>&#13;"}) {
        const std::string copy = test::CopyOf(XmlTree::ParseBytes("<r>" + content + "</r>").value().Root());
        EXPECT_EQ(test::CopyOf(XmlTree::ParseBytes(copy).value().Root()), copy) << content;
    }
}

TEST(XmlWriter, HandsOverSmallPiecesOfWholeCharacters) {
    Text text;
    for (int i = 0; i < 100'000; ++i) {
        // Adds 3 + 4 bytes of UTF-8. After `<r>`, a cut at exactly 65536 bytes would fall inside
        // the four-byte character, as 65533 is 9361 * 7 + 6.
        text += u"€\U0001F3AC";
    }
    Text joined;
    XmlWriter writer([&joined](std::string_view piece) {
        EXPECT_LE(piece.size(), 65536U);
        // Each piece is decoded alone, so a character split over two pieces would spoil the joined
        // text.
        joined += FromUtf8(piece);
    });
    writer.Element("r", [&] { writer.Content(text); });
    writer.Finish();
    EXPECT_TRUE(joined == u"<r>" + text + u"</r>");
}

void Nest(XmlWriter& writer, int depth) {
    if (depth > 0) {
        writer.Element("a", [&] { Nest(writer, depth - 1); });
    }
}

TEST(XmlWriter, RefusesWhatWouldNotReadBack) {
    // A blank in a name, a leading digit, an attribute with no element open, and one level more
    // than the 256 XmlTree accepts.
    const std::function<void(XmlWriter&)> cases[] = {
        [](XmlWriter& writer) { writer.Element("a b", [] {}); },
        [](XmlWriter& writer) { writer.Element("a", [&] { writer.Attribute("1", u""); }); },
        [](XmlWriter& writer) { writer.FlagAttribute("outside", true); },
        [](XmlWriter& writer) { Nest(writer, 257); },
    };
    for (const auto& write : cases) {
        EXPECT_THROW(test::Written(write), ResultError);
    }
}

}  // namespace
}  // namespace orvi
