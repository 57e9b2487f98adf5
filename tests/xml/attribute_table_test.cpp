/*
 * Drives one attribute table in both directions: an element is parsed into a plain struct, the
 * struct is written back, and the result is compared with fixed text. The same round trip then
 * runs with the C++ and the C global locale both set to a decimal comma, where numbers must still
 * be read and written with a point.
 */
#include "xml/attribute_table.h"

#include <clocale>
#include <cstdlib>
#include <locale>

#include <gtest/gtest.h>

#include "base/format.h"
#include "base/scope_exit.h"
#include "support/sandbox.h"
#include "xml/document.h"
#include "xml/tree.h"
#include "xml/written.h"

namespace orvi {
namespace {

struct Scene {
    std::uint32_t m_dwColor = 0;
    Time m_cnsStart = 0;
    float m_fGain = 0;
    double m_fRate = 0;
    bool m_bMute = false;
    FieldText m_szName;
    Text m_szNote;
};

// Row order is the order of the written attributes. NOTE is read but not written, and COLOR
// 4294967295 comes out as -1 through Form::Signed.
constexpr Attribute<Scene> kSceneAttributes[] = {
    {"COLOR", &Scene::m_dwColor, Form::Signed},
    {"START", &Scene::m_cnsStart},
    {"GAIN", &Scene::m_fGain, Form::Fixed},
    {"RATE", &Scene::m_fRate},
    {"MUTE", &Scene::m_bMute},
    {"NAME", &Scene::m_szName},
    {"NOTE", &Scene::m_szNote, Form::ReadOnly},
};

void ExpectSceneRewritten() {
    // Names differ from the table in case and order, and `other` has no row, so it is passed over.
    const XmlTree tree = XmlTree::ParseBytes(
                             "<s note='n' name='é' Mute='TRUE' other='1' rate='1234.5' gain='0.25' "
                             "start='36000000000' color='4294967295'/>")
                             .value();
    Scene scene;
    ReadAttributes(tree.Root(), kSceneAttributes, scene);
    EXPECT_EQ(scene.m_szNote, u"n");
    const std::string written = test::Written([&](XmlWriter& writer) {
        writer.Element("S", [&] { WriteAttributes(writer, kSceneAttributes, scene); });
    });
    EXPECT_EQ(written,
              R"(<S COLOR="-1" START="36000000000" GAIN="0.250000" RATE="1234.5" MUTE="TRUE" NAME="é"/>)");
}

TEST(AttributeTable, DrivesReadingAndWriting) {
    ExpectSceneRewritten();
}

struct DecimalComma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST(AttributeTable, NumbersIgnoreTheHostsLocale) {
    test::Sandbox sandbox;
    const std::string command = "localedef -i de_DE -f ISO-8859-1 '" + sandbox.Native("de_DE").string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    sandbox.SetVariable("LOCPATH", sandbox.Native());
    // Armed before either locale changes: a failing ASSERT returns early, and both locales are
    // shared by the whole process.
    const ScopeExit restore([] {
        std::locale::global(std::locale::classic());
        std::setlocale(LC_ALL, "C");
    });
    std::locale::global(std::locale(std::locale::classic(), new DecimalComma));  // The locale owns the facet.
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE"), nullptr);
    // Proves that the comma is in force; otherwise the checks below could pass under the plain
    // locale.
    ASSERT_EQ(std::to_string(0.5), "0,500000");

    ExpectSceneRewritten();
    EXPECT_EQ(ParseDouble(u"1.5"), 1.5);
    // Parsing stops at the comma and keeps the 1 before it.
    EXPECT_EQ(ParseDouble(u"1,5"), 1);
    EXPECT_EQ(Format(u"{:.2f} {}", 1234.5, 1234567), u"1234.50 1234567");

    CXMLDocument document;
    document.SelectAttributes(document.AppendRootElement("r"));
    document.SetFloatAttribute("f", 0.5F);
    EXPECT_EQ(document.GetAttribute("f"), u"0.5000000");
    EXPECT_EQ(document.GetDoubleAttribute("f"), 0.5);
}

}  // namespace
}  // namespace orvi
