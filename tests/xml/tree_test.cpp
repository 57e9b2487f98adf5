/*
 * Fixes which inputs XmlTree accepts, how it decodes them and which nodes result, then how
 * CXMLHelper changes a tree in place. A refused input gives an empty optional, so cases that must
 * parse go straight to value(). Results are mostly compared by writing the tree out again through
 * test::CopyOf, which makes these tests depend on the writer as well.
 */
#include "xml/tree.h"

#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "base/unicode.h"
#include "xml/helper.h"
#include "xml/written.h"

namespace orvi {
namespace {

// The result serves as input and as expected output, since a copy of it is written in the same
// form. A depth of 256 is accepted and 257 refused; 200,000 must end in a refusal too, not in an
// exhausted stack.
std::string Nested(int depth) {
    std::string open;
    std::string close;
    for (int i = 0; i < depth; ++i) {
        open += "<a>";
        close += "</a>";
    }
    return open + "x" + close;
}

TEST(XmlTree, RefusesWhatIsNoSingleSoundDocument) {
    // Any DOCTYPE is refused, even one without entities, so no entity declaration can take effect.
    // The repeated `b` is caught although `c` stands between, and U+00D7 is no name character
    // although its neighbours are letters.
    const std::string cases[] = {
        "",
        " ",
        "<!-- only -->",
        "<a/><b/>",
        "x<a/>",
        "<a/>x",
        "<a/><![CDATA[x]]>",
        "<a/><",
        "<a></b>",
        "<a b=1/>",
        "<!DOCTYPE a><a/>",
        "<!DOCTYPE a [<!ENTITY e SYSTEM 'file:///etc/passwd'>]><a>&e;</a>",
        "<a b='1' c='2' b='3'/>",
        "<a><b \u00D7='1'/></a>",
        "<a\u00D7/>",
        Nested(257),
        Nested(200'000),
    };
    for (const std::string& text : cases) {
        EXPECT_FALSE(XmlTree::ParseBytes(text)) << text.substr(0, 60);
        EXPECT_FALSE(XmlTree::ParseText(FromUtf8(text))) << text.substr(0, 60);
    }
    // Tested apart from the list because a lone E9 byte is malformed UTF-8 and has no counterpart
    // as wide text.
    EXPECT_FALSE(XmlTree::ParseBytes("<a\xE9/>"));
    EXPECT_EQ(test::CopyOf(XmlTree::ParseBytes(Nested(256)).value().Root()), Nested(256));
}

TEST(XmlTree, NamesMayBeLettersOfAnyScript) {
    const std::string text = "<\u00C9t\u00E9 \u00F1ame=\"1\"><\u65E5\u672C x\u00B7y=\"2\"/></\u00C9t\u00E9>";
    ASSERT_TRUE(XmlTree::ParseBytes(text));
    EXPECT_EQ(test::CopyOf(XmlTree::ParseBytes(text).value().Root()), text);
    EXPECT_FALSE(XmlTree::ParseBytes("<\u00B7a/>")) << "a middle dot may follow, not begin";

    const XmlTree tree = XmlTree::ParseBytes("<r/>").value();
    EXPECT_TRUE(CXMLHelper::AppendChild(tree.Root(), "Gr\u00F6\u00DFe"));
    EXPECT_EQ(CXMLHelper::SetAttribute(tree.Root(), "\u0394\u00B7", u"x"), S_OK);
    EXPECT_EQ(test::CopyOf(tree.Root()), "<r \u0394\u00B7=\"x\"><Gr\u00F6\u00DFe/></r>");
}

TEST(XmlTree, RefusesADocumentCutAtAnyByte) {
    // Holds a declaration, a reference, a comment, CDATA and an empty tag, so that some cut falls
    // inside each. `b` and `B` are different names, not a duplicate.
    const std::string whole = "<?xml version='1.0'?><a b='é&amp;' B=''><!--c--><d>e<![CDATA[f]]></d><g/></a>";
    for (std::size_t size = 0; size < whole.size(); ++size) {
        EXPECT_FALSE(XmlTree::ParseBytes(whole.substr(0, size))) << size;
    }
    EXPECT_TRUE(XmlTree::ParseBytes(whole));
}

TEST(XmlTree, BytesHaveTheDeclaredEncodingAndWideTextHasItsOwn) {
    const std::string declaration = "<?xml version='1.0' encoding='ISO-8859-1'?>";
    EXPECT_EQ(XmlTree::ParseBytes(declaration + "<a>\xE9</a>").value().Root().Content(), u"é");
    EXPECT_EQ(XmlTree::ParseBytes("\xEF\xBB\xBF<a>é</a>\r\n").value().Root().Content(), u"é");
    for (const TextView start : {u"", u"\uFEFF", u"\r\n ", u"\uFEFF\n"}) {
        // The declared encoding must be ignored here: the text holds 映, which ISO-8859-1 lacks. A
        // mark or blanks may precede the declaration, and parsing ends at the zero unit, which the
        // explicit length 5 keeps in the view.
        const Text text = Concat(start, FromUtf8(declaration), u"<a>é映</a>", TextView(u"\0junk", 5));
        EXPECT_EQ(XmlTree::ParseText(text).value().Root().Content(), u"é映");
    }
}

/// `text`, of characters below U+0100 only, in units of `width` bytes.
std::string InUnits(std::string_view text, std::size_t width, bool bigEndian) {
    std::string units;
    for (const char character : text) {
        std::string unit(width, '\0');
        // With width 4, `a` becomes 61 00 00 00, or 00 00 00 61 when big-endian.
        unit[bigEndian ? width - 1 : 0] = character;
        units += unit;
    }
    return units;
}

TEST(XmlTree, MeasuresWhatItParsedInUtf8WhateverTheEncodingOfItsBytes) {
    const std::string document = "<?xml version='1.0'?><a b='c'>d</a>";
    const std::size_t size = XmlTree::ParseText(FromUtf8(document)).value().ParsedBytes();
    EXPECT_EQ(size, document.size());
    EXPECT_EQ(XmlTree::ParseBytes(document).value().ParsedBytes(), size);
    // A terminator ends what is parsed, and what follows it is never read.
    EXPECT_EQ(
        XmlTree::ParseBytes(document + std::string(1, '\0') + std::string(1000, 'x')).value().ParsedBytes(),
        size);
    for (const std::size_t width : {2, 4}) {
        for (const bool bigEndian : {false, true}) {
            // There is neither a byte order mark nor a declared encoding, so the width and byte
            // order must be recognised from the position of the zero bytes.
            const std::optional<XmlTree> tree = XmlTree::ParseBytes(InUnits(document, width, bigEndian));
            ASSERT_TRUE(tree.has_value()) << width << bigEndian;
            EXPECT_EQ(tree->ParsedBytes(), size) << width << bigEndian;
        }
    }
    // Each character above ASCII is two bytes of UTF-8.
    const std::string latin1 = "<?xml version='1.0' encoding='ISO-8859-1'?><a>\xE9\xE9</a>";
    EXPECT_EQ(XmlTree::ParseBytes(latin1).value().ParsedBytes(), latin1.size() + 2);
}

TEST(XmlTree, CommentsAreNodesAndBlanksAreOnlyContent) {
    const XmlTree tree =
        XmlTree::ParseBytes(
            "<r Id='7'>\n <!--c-->\n <Blank> \n</Blank>\n <t> a<i>b</i><![CDATA[<]]> c </t>\n</r>")
            .value();
    std::vector<std::string_view> names;
    for (const XmlNode child : tree.Root().Children()) {
        names.push_back(child.Name());
    }
    // The comment is a child with an empty name, while the blanks between the children leave no
    // nodes.
    EXPECT_EQ(names, (std::vector<std::string_view>{"", "Blank", "t"}));
    EXPECT_EQ(tree.Root().FindChild("BLANK").Content(), u" \n");
    // A blank that is an element's whole content is kept as content but not as a child node.
    EXPECT_FALSE(tree.Root().FindChild("BLANK").FirstChild());
    // Content joins text, descendants and CDATA in document order: " a", "b", "<", " c ".
    EXPECT_EQ(tree.Root().LastChild().Content(), u" ab< c ");
    EXPECT_EQ(tree.Root().FindAttribute("ID").Value(), "7");
    // `Blan` matches nothing, and lookups on the resulting null node keep giving null ones, down
    // to an empty value.
    EXPECT_EQ(tree.Root().FindChild("Blan").FindChild("x").FindAttribute("ID").Value(), "");
}

TEST(CXMLHelper, ChangesATree) {
    const XmlTree tree = XmlTree::ParseBytes("<r a='1'><!--NOTE--><INFORMATION> </INFORMATION></r>").value();
    const XmlNode root = tree.Root();
    EXPECT_TRUE(CXMLHelper::HasChildElement(root, "INFORMATION"));
    // Unlike FindChild, this compares case, and the text of a comment is not an element name.
    EXPECT_FALSE(CXMLHelper::HasChildElement(root, "information") || CXMLHelper::HasChildElement(root, "NOTE"));

    // The length 3 carries the zero unit into the call, where it becomes U+FFFD. The next line
    // adds `A` as a second attribute, since setting compares case.
    EXPECT_EQ(CXMLHelper::SetAttribute(root, "a", TextView(u"2\0!", 3)), S_OK);
    EXPECT_EQ(CXMLHelper::SetAttribute(root, "A", u""), S_OK);
    // The last child is INFORMATION; its blank content is gone once it has a child element.
    CXMLHelper::AppendChild(root.LastChild(), "x");
    const XmlNode first = CXMLHelper::InsertBefore(root.LastChild(), "first");
    CXMLHelper::AppendCopy(first, XmlTree::ParseBytes("<c d='e'>f</c>").value().Root());
    // Copying a node into itself must take the content as it was before: the inner `first` holds
    // `c` but no further `first`.
    CXMLHelper::AppendCopy(first, first);
    CXMLHelper::Remove(CXMLHelper::AppendCopy(first, XmlTree::ParseBytes("<gone><g/>h</gone>").value().Root()));
    EXPECT_EQ(
        test::CopyOf(root),
        "<r a=\"2\uFFFD!\" A=\"\"><!--NOTE--><first><c d=\"e\">f</c><first><c d=\"e\">f</c></first></first>"
        "<INFORMATION><x/></INFORMATION></r>");
}

TEST(CXMLHelper, RefusesWhatWouldSpoilTheDocument) {
    const XmlTree tree = XmlTree::ParseBytes("<r/>").value();
    for (const char* name : {"", "1st", "a b", "a>", "-a", "\xFF"}) {
        EXPECT_FALSE(CXMLHelper::AppendChild(tree.Root(), name)) << name;
        EXPECT_EQ(CXMLHelper::SetAttribute(tree.Root(), name, u""), E_INVALIDARG) << name;
    }
    // A document holds one root, so neither a child of the document nor a sibling of the root can
    // be added, and the document itself has no parent to insert into.
    EXPECT_FALSE(CXMLHelper::AppendChild(tree.Document(), "second"));
    EXPECT_FALSE(CXMLHelper::InsertBefore(tree.Root(), "second"));
    EXPECT_FALSE(CXMLHelper::InsertBefore(tree.Document(), "a"));
    EXPECT_EQ(CXMLHelper::SetAttribute({}, "a", u""), E_FAIL);
    EXPECT_EQ(test::CopyOf(tree.Document()), "<r/>");
}

}  // namespace
}  // namespace orvi
