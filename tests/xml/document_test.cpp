/*
 * Checks CXMLDocument against literal text: typed setters and getters, lookup by path, and saving
 * and loading. Attribute calls act on a current element, so SelectAttributes has to come first;
 * before it a setter returns S_FALSE and a getter returns nothing. An empty document still yields
 * the declaration, which is why that alone stands for "nothing left". Saved bytes also go through
 * xmllint, so the encoding is not judged by this class alone.
 */
#include "xml/document.h"

#include <gtest/gtest.h>

#include "support/sandbox.h"
#include "xml/written.h"

namespace orvi {
namespace {

constexpr TextView kDeclaration = u"<?xml version=\"1.0\" encoding=\"UTF-16\"?>";

TEST(CXMLDocument, WritesEachTypeInItsForm) {
    CXMLDocument document;
    EXPECT_EQ(document.GetXml(), kDeclaration);
    const XmlNode element = document.AppendElement(document.AppendRootElement("r"), "e");
    // Appending an element does not select it, so this value goes nowhere and is absent from the
    // text compared below.
    EXPECT_EQ(document.SetIntAttribute("lost", 1), S_FALSE);
    EXPECT_FALSE(document.AppendRootElement("second"));

    ASSERT_EQ(document.SelectAttributes(element), S_OK);
    document.SetBoolAttribute("b", true);
    document.SetIntAttribute("i", -1);
    document.SetUIntAttribute("u", 0xFFFFFFFF);
    document.SetInt64Attribute("l", -5'000'000'000);
    document.SetUInt64Attribute("m", 0xFFFFFFFFFFFFFFFF);
    document.SetFloatAttribute("f", 0.5F);
    document.SetDoubleAttribute("d", 0.1);
    // Doubles have no fixed number of digits: 0.1 stays 0.1 and a third takes sixteen, while the
    // float 0.5 is padded to seven decimals.
    document.SetDoubleAttribute("t", 1.0 / 3);
    document.SetHexAttribute("h", Bytes{0x0A, 0xFF});
    document.SetTextAttributeA("a", "\xE9");
    EXPECT_EQ(document.GetXml(),
              Concat(kDeclaration,
                     uR"(<r><e b="true" i="-1" u="4294967295" l="-5000000000" m="18446744073709551615" )"
                     uR"(f="0.5000000" d="0.1" t="0.3333333333333333" h="0AFF" a="é"/></r>)"));
}

TEST(CXMLDocument, ReadsTheAttributesOfTheCurrentElement) {
    CXMLDocument document;
    ASSERT_EQ(document.LoadXml(
                  u"<r yes='True' one='1' hex='#1F' junk='12abc' big='-5000000000' bytes='0aFF1' a='é' long='" +
                  Text(256, u'1') + u"'/>"),
              S_OK);
    EXPECT_EQ(document.GetIntAttribute("one"), std::nullopt);
    document.SelectAttributes(document.SelectSingleNode("r"));

    EXPECT_EQ(document.GetBoolAttribute("yes"), true);
    // Only the word counts as true, in any mix of case as "True" shows; a 1 does not.
    EXPECT_EQ(document.GetBoolAttribute("one"), false);
    EXPECT_EQ(document.GetIntAttribute("hex"), 31);
    EXPECT_EQ(document.GetUIntAttribute("junk"), 12U);
    EXPECT_EQ(document.GetInt64Attribute("big"), -5'000'000'000);
    // The `#` prefix means hexadecimal to the 32-bit getter above, which reads 31; here parsing
    // stops at the `#` and leaves 0.
    EXPECT_EQ(document.GetUInt64Attribute("hex"), 0U);
    EXPECT_EQ(document.GetFloatAttribute("big"), -5e9F);
    // Five digits make two whole bytes, and the odd last digit is dropped.
    EXPECT_EQ(document.GetHexAttribute("bytes"), (Bytes{0x0A, 0xFF}));
    EXPECT_EQ(document.GetTextAttributeA("a"), "\xE9");
    // A number text of 256 characters is refused outright instead of being cut or overflowing.
    EXPECT_EQ(document.GetIntAttribute("long"), std::nullopt);
    EXPECT_EQ(document.GetIntAttribute("ONE"), std::nullopt);

    // A failed selection also clears the previous one, so `one` can no longer be read although it
    // is still in the document.
    EXPECT_EQ(document.SelectAttributes({}), E_FAIL);
    EXPECT_EQ(document.GetAttribute("one"), std::nullopt);
}

TEST(CXMLDocument, SelectsByPath) {
    CXMLDocument document;
    ASSERT_EQ(document.LoadXml(u"<R><L><O n='1'>a</O><X/><O>b</O></L><L><O>c</O></L></R>"), S_OK);
    Text found;
    for (const XmlNode node : document.SelectNodes("//R/L/O")) {
        found += node.Content();
    }
    EXPECT_EQ(found, u"abc");
    // Paths start at the document, not at the root element, and the first match wins: the first L
    // holds "a" and "b".
    EXPECT_EQ(document.GetRootNodeText("R/L"), u"ab");
    EXPECT_EQ(CXMLDocument::GetNodeTextAt(document.SelectSingleNode("R"), "L/O"), u"a");
    // Wrong case, a path that skips the root, an empty path and a malformed one all end as
    // nothing, without an error to handle.
    for (const char* path : {"r/l", "L", "", "R/[["}) {
        EXPECT_EQ(document.GetRootNodeText(path), std::nullopt) << path;
    }
    EXPECT_TRUE(CXMLDocument::SelectNodesAt({}, "R").empty());

    document.SetCaseInsensitive(true);
    EXPECT_EQ(document.SelectNodes("//r/l/o").size(), 3U);
    ASSERT_EQ(document.SelectAttributes(document.SelectSingleNode("/r/l/o")), S_OK);
    document.SetIntAttribute("N", 2);
    // The attribute was `n='1'`, so reading 2 shows that setting `N` reached the same attribute.
    EXPECT_EQ(document.GetIntAttribute("n"), 2);
    EXPECT_FALSE(document.SelectSingleNode("/"));
}

TEST(CXMLDocument, ASavedFileLoadsAgainAndAFailedLoadLeavesNothing) {
    const test::Sandbox sandbox;
    CXMLDocument document;
    ASSERT_EQ(document.LoadXml(u"<r>映\U0001F3AC</r>"), S_OK);
    ASSERT_EQ(document.SaveFile(sandbox.Path("a.xml")), S_OK);
    EXPECT_TRUE(sandbox.Read("a.xml").starts_with("\xFF\xFE<"));
    EXPECT_EQ(document.SaveFile(sandbox.Path("missing/a.xml")), E_FAIL);

    // The failed load discards the earlier content too, so only the declaration remains.
    EXPECT_EQ(document.LoadXml(u"<r>"), E_FAIL);
    EXPECT_EQ(document.GetXml(), kDeclaration);
    EXPECT_EQ(document.LoadFile(sandbox.Path("b.xml")), E_FAIL);
    ASSERT_EQ(document.LoadFile(sandbox.Path("a.xml")), S_OK);
    EXPECT_EQ(document.GetRootNodeText("r"), u"映\U0001F3AC");
}

TEST(CXMLDocument, AStrictParserReadsItsUtf16AsItselfDoes) {
    // The lone surrogate and U+0001 cannot stand in XML and become U+FFFD. Tab, CR and LF must be
    // written as references, because a parser turns plain ones in an attribute into spaces.
    const Text awkward = Concat(u"\t a\r\n\x7F \U0001F3AC", Text(1, u'\xD800'), u"\x01<&\"'> ");
    const Text expected = u"\t a\r\n\x7F \U0001F3AC\uFFFD\uFFFD<&\"'> ";
    CXMLDocument document;
    ASSERT_EQ(document.SelectAttributes(document.AppendElement(document.AppendRootElement("r"), "e")), S_OK);
    ASSERT_EQ(document.SetTextAttributeW("a", awkward), S_OK);

    const Bytes bytes = document.SaveToMemory();
    const std::string saved(bytes.begin(), bytes.end());
    // The length is given because the literal contains zero bytes, which would otherwise end it
    // after `<`.
    ASSERT_TRUE(saved.starts_with(std::string_view("\xFF\xFE<\0?\0x\0m\0l\0", 12)));
    EXPECT_EQ(test::ReadByXmllint(saved, "/r/e/@a"), expected);

    CXMLDocument reread;
    ASSERT_EQ(reread.LoadXml(document.GetXml()), S_OK);
    ASSERT_EQ(reread.SelectAttributes(reread.SelectSingleNode("r/e")), S_OK);
    EXPECT_EQ(reread.GetAttribute("a"), expected);
}

}  // namespace
}  // namespace orvi
