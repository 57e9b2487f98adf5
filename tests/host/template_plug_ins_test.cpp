#include "host/template_plug_ins.h"

#include <gmock/gmock.h>

#include "host/module_paths.h"
#include "support/module_standins.h"

namespace orvi::test {
namespace {

constexpr GUID kTitles = MakeGuid("0A000000-0000-0000-0000-000000000001");
constexpr GUID kParticles = MakeGuid("0A000000-0000-0000-0000-000000000002");

class TemplatePlugInsTest : public testing::Test {
protected:
    Sandbox sandbox;
    ModuleStandins standins{sandbox};
    TemplatePlugIns plugIns;
};

TEST_F(TemplatePlugInsTest, TheFirstModuleWithASignatureIsFound) {
    const Text first = standins.InstallTemplatePlugIn("a/first.dll", kTitles);
    standins.InstallTemplatePlugIn("b/second.dll", kTitles);
    // The upper-case extension must be matched like a lower-case one.
    const Text particles = standins.InstallTemplatePlugIn("b/PARTICLES.DLL", kParticles);

    EXPECT_EQ(plugIns.FindTemplatePlugIn(kTitles), first);
    EXPECT_EQ(plugIns.FindTemplatePlugIn(kParticles), particles);
    EXPECT_EQ(plugIns.FindTemplatePlugIn(GUID{}), u"");
}

TEST_F(TemplatePlugInsTest, OnlyModulesDirectlyInASubFolderAreLoaded) {
    // The four places are the plug-in folder itself, two levels down, a folder that is named like
    // a module, and another extension. The empty journal shows that they are passed over without
    // being loaded.
    for (const char* misplaced : {"top.dll", "a/deep/er.dll", "a/folder.dll/inner.dll", "a/other.so"}) {
        standins.InstallTemplatePlugIn(misplaced, kTitles);
    }
    sandbox.Write("programs/Brivantel/Shared Files/TemplatePlugIn/a/broken.dll", "no module");

    EXPECT_EQ(plugIns.FindTemplatePlugIn(kTitles), u"");
    EXPECT_THAT(standins.Journal(), testing::IsEmpty());
}

TEST_F(TemplatePlugInsTest, TheFolderIsScannedOnceAndNothingStaysLoaded) {
    standins.InstallTemplatePlugIn("a/titles.dll", kTitles);
    EXPECT_NE(plugIns.FindTemplatePlugIn(kTitles), u"");
    standins.InstallTemplatePlugIn("a/late.dll", kParticles);

    EXPECT_EQ(plugIns.FindTemplatePlugIn(kParticles), u"");
    EXPECT_THAT(standins.Journal(),
                testing::ElementsAre("titles.dll load", "titles.dll GetSignature", "titles.dll unload"));
}

TEST_F(TemplatePlugInsTest, AProjectCanNameNoModuleButOneThatTheScanFound) {
    const Text installed = standins.InstallTemplatePlugIn("a/Titles.dll", kTitles);
    const Text outside = standins.InstallTemplatePlugIn("../outside.dll", kTitles);

    EXPECT_EQ(plugIns.FindScannedModule(installed), installed);
    // Case does not matter in the comparison, and the answer is the path as the scan found it, not
    // as the caller spelled it.
    EXPECT_EQ(plugIns.FindScannedModule(TemplatePlugInFolder() + u"\\A\\titles.DLL"), installed);
    for (const Text& path : {outside, SiblingModulePath(u"slide.dll"), Text(u"Titles.dll"), Text()}) {
        EXPECT_EQ(plugIns.FindScannedModule(path), u"");
    }
    // A path that was not scanned is refused by comparison alone, without loading the module.
    EXPECT_THAT(standins.Calls("outside.dll"), testing::IsEmpty());
}

}  // namespace
}  // namespace orvi::test
