/*
 * Checks what callers get when the sibling modules cannot be loaded. Each request has to fail
 * quietly with a null pointer, false or an empty text, so that callers can carry on without the
 * service. The lens catalogue is the exception: it can be used even then, but it holds no profile.
 */
#include "host/sibling_modules.h"

#include <gmock/gmock.h>

#include "host/module_paths.h"
#include "support/module_standins.h"

namespace orvi::test {
namespace {

TEST(WithoutModules, NoServiceCanBeHad) {
    Sandbox sandbox;
    const ModuleStandins standins(sandbox);
    SiblingModules modules;
    // Color grading gets a path of its own, so its failure below does not depend on a search for
    // the module.
    modules.ColorGrading().SetPath(sandbox.Write("no module.dll"));

    EXPECT_EQ(modules.GetPlugInHost(), nullptr);
    EXPECT_EQ(modules.EnsurePlugInInstance("blur"), nullptr);
    EXPECT_EQ(modules.EnsureTemplateHost(), nullptr);
    EXPECT_EQ(modules.Ensure3DScene(), nullptr);
    EXPECT_EQ(modules.EnsurePiPHost({16, 9}), nullptr);
    EXPECT_EQ(modules.EnsureSlideClient({16, 9}), nullptr);
    EXPECT_EQ(modules.EnsureThemeTemplateMgr(), nullptr);
    EXPECT_FALSE(LoadPiPHostModule());
    EXPECT_FALSE(modules.Images().CreateAutoFixHost());
    EXPECT_FALSE(modules.Images().CreateEnhancer());
    EXPECT_FALSE(modules.Images().CreateRefocus());
    EXPECT_FALSE(modules.ColorGrading().CreateClip(u"C:\\grade.cgp"));
    EXPECT_EQ(modules.GetTemplatePlugIns().FindTemplatePlugIn(IUnknown::kIid), u"");
    EXPECT_EQ(ZephiModuleFolder(), u"");
    EXPECT_THAT(standins.Journal(), testing::IsEmpty());
}

TEST(WithoutModules, ALensServerWithoutItsModuleGivesItsValueButNoProfile) {
    constexpr GUID kKey = MakeGuid("11111111-2222-3333-4444-555555555555");
    Sandbox sandbox;
    ModuleStandins standins(sandbox);
    standins.AddLensProfile(u"wide", kKey);
    // The class is registered and a profile exists, so the module behind the path is the only
    // thing lacking.
    standins.RegisterClass(ILensProfileServer::kClassId, u"../HOVdlls/ZNCameraLensProfile.dll");
    SiblingModules modules;

    // Comes as a reference, so there is no null to test for; a missing profile shows only in the
    // lookup.
    const LensProfileCatalog& catalog = modules.EnsureLensProfileCatalog();

    EXPECT_EQ(catalog.FindLensProfileByKey(kKey), nullptr);
    EXPECT_EQ(catalog.GetLensProfileServerValue(), kLensSensorFactor);
    // Without its module the server must not be asked to add a folder of profiles.
    EXPECT_THAT(standins.Calls(kLensModule), Not(Contains(testing::StartsWith("AddProfileFolder"))));
}

}  // namespace
}  // namespace orvi::test
