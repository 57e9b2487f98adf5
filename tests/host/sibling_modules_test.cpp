/*
 * Checks how SiblingModules loads the modules beside the executable, makes their services on
 * demand and takes them down again. ModuleStandins supplies the modules and writes their loads,
 * calls and unloads into one journal, so a test drives the manager and then compares that journal,
 * whole or for one module. Order matters in these comparisons, since a service has to be released
 * while its module is still loaded. Tests that care about one stretch clear the journal right
 * before it.
 */
#include "host/sibling_modules.h"

#include <filesystem>
#include <functional>
#include <optional>

#include <gmock/gmock.h>

#include "base/unicode.h"
#include "host/module_paths.h"
#include "platform/file_system.h"
#include "platform/folders.h"
#include "standin/engine/classes.h"
#include "standin/engine/media_info.h"
#include "standin/engine/reset_guard.h"
#include "support/module_standins.h"

namespace orvi::test {
namespace {

using testing::ElementsAre;

constexpr AspectRatio kWide = {16, 9};

struct WatchedMediaInfo final : standin::MediaInfo {
    // Runs the callback at the moment the last reference goes. The callback must be set by then,
    // since calling an empty std::function throws, and a throw from a destructor ends the process.
    ~WatchedMediaInfo() override { onRelease(); }

    std::function<void()> onRelease;
};

class SiblingModulesTest : public testing::Test {
protected:
    /// For a module that is never unloaded, which an earlier test may have loaded.
    std::vector<std::string> CallsAfterLoad(std::string_view module) const {
        std::vector<std::string> calls = standins.Calls(module);
        std::erase(calls, "load");
        return calls;
    }

    const std::string siblingFolder = ToUtf8(ExecutableFolder()) + "/HOVdlls";
    Sandbox sandbox;
    ModuleStandins standins{sandbox};
    std::optional<SiblingModules> modules{std::in_place};
};

TEST_F(SiblingModulesTest, OnlyThePlugInHostIsLoadedAtOnce) {
    EXPECT_NE(modules->GetPlugInHost(), nullptr);
    EXPECT_THAT(standins.Journal(), ElementsAre("HOV_PlugInHost.dll load", "HOV_PlugInHost.dll GetPlugInHost"));
}

TEST_F(SiblingModulesTest, SiblingPathsLieBesideTheExecutable) {
    EXPECT_EQ(ToUtf8(SiblingModulePath(u"slide.dll")), siblingFolder + "/slide.dll");
    // One leading backslash is dropped, so both spellings give the same path.
    EXPECT_EQ(ToUtf8(SiblingModulePath(u"\\slide.dll")), siblingFolder + "/slide.dll");
    EXPECT_EQ(ZephiModuleFolder(), ExecutableFolder() + u"/runtime/zephiModule/");
}

TEST_F(SiblingModulesTest, EachServiceIsMadeAndSetUpOnce) {
    // The path is set before the slide client is made, because the client receives it while it is
    // being set up.
    modules->SetSlideShowPath(u"D:\\shows\\");
    // The second pass asks with another aspect ratio and must neither load nor set up anything
    // again. The lists below therefore show 4 by 3, from the first pass, and no trace of 16 by 9
    // as a project format.
    for (const AspectRatio aspect : {AspectRatio{4, 3}, kWide}) {
        EXPECT_NE(modules->EnsureTemplateHost(), nullptr);
        EXPECT_NE(modules->Ensure3DScene(), nullptr);
        EXPECT_NE(modules->EnsureThemeTemplateMgr(), nullptr);
        EXPECT_NE(modules->EnsurePiPHost(aspect), nullptr);
        EXPECT_NE(modules->EnsureSlideClient(aspect), nullptr);
    }

    EXPECT_THAT(standins.Calls(kTemplateModule), ElementsAre("load", "GetTemplateHost " + siblingFolder));
    EXPECT_THAT(standins.Calls(kSceneModule), ElementsAre("load", "Allocate3DScene"));
    EXPECT_THAT(standins.Calls(kThemeModule), ElementsAre("load", "GetThemeTemplateMgr"));
    EXPECT_THAT(standins.Calls(kPiPModule),
                ElementsAre("load", "GetPiPHost", "SetMode 1", "SetOption 0", "SetOutputFormat 640 360 16 9",
                            "SetProjectFormat 640 360 4 3"));
    EXPECT_THAT(
        standins.Calls(kSlideModule),
        ElementsAre("load", "AllocateSlideClient", "SetDataFolder " + siblingFolder + "/slide.dll/slideshow",
                    "SetFrameSize 720 540", "SetSlideShowPath D:\\shows\\", "SetMode 1"));
}

TEST_F(SiblingModulesTest, TheSlideShowPathIsCutToAField) {
    modules->SetSlideShowPath(Text(300, u'a'));
    EXPECT_EQ(modules->SlideShowPath(), Text(259, u'a'));
}

// A service whose module was absent is tried anew at the next request, so it appears once the
// module is there. The theme manager's failure is remembered instead, and its second request still
// gives null.
TEST_F(SiblingModulesTest, AServiceThatWasNotMadeIsAskedForAgainButNotTheThemeManager) {
    const struct {
        const char* module;
        std::function<bool()> ensure;
        bool isAskedAgain;
    } cases[] = {
        {kTemplateModule, [&] { return modules->EnsureTemplateHost() != nullptr; }, true},
        {kSceneModule, [&] { return modules->Ensure3DScene() != nullptr; }, true},
        {kPiPModule, [&] { return modules->EnsurePiPHost(kWide) != nullptr; }, true},
        {kSlideModule, [&] { return modules->EnsureSlideClient(kWide) != nullptr; }, true},
        {kAutoFixModule, [&] { return static_cast<bool>(modules->Images().CreateAutoFixHost()); }, true},
        {kQuistelModule, [&] { return static_cast<bool>(modules->Images().CreateRefocus()); }, true},
        {kThemeModule, [&] { return modules->EnsureThemeTemplateMgr() != nullptr; }, false},
    };
    for (const auto& [module, ensure, isAskedAgain] : cases) {
        SCOPED_TRACE(module);
        standins.MakeAbsent(module);
        EXPECT_FALSE(ensure());
        // Brings the module back for the second request, and leaves nothing absent for the next
        // case.
        standins.ClearSettings();
        EXPECT_EQ(ensure(), isAskedAgain);
    }
}

TEST_F(SiblingModulesTest, EverythingIsReleasedInOrderAndBeforeItsModule) {
    const standin::ResetGuard reset;
    const ZNRegPath location;
    std::vector<std::string> beforeMediaInfo;
    // The media information object writes nothing into the journal, so its place in the order is
    // caught by copying the journal when it is destroyed.
    standin::Classes().Serve(standin::kMediaInfoClass, [&](const GUID& iid, void** object) {
        const auto mediaInfo = standin::Make<WatchedMediaInfo>();
        mediaInfo->onRelease = [&] { beforeMediaInfo = standins.Journal(); };
        // The caller gets a reference of its own here, and the local one ends with the function.
        // From then on the manager's release decides when the object dies.
        return mediaInfo->QueryInterface(iid, object);
    });
    modules->GetMediaInfo().SetUp(standin::kMediaInfoClass, u"", location);
    standins.RegisterLensServer();
    modules->ColorGrading().SetPath(ModuleStandins::ColorGradingModulePath());

    // Made in an order of their own, so that it cannot be what decides.
    modules->Ensure3DScene();
    modules->EnsureLensProfileCatalog();
    modules->EnsureThemeTemplateMgr();
    modules->EnsureSlideClient(kWide);
    modules->Images().CreateAutoFixHost();
    modules->ColorGrading().EnsureColorGradingHost();
    modules->EnsurePlugInInstance("blur");
    modules->EnsureTemplateHost();
    modules->Images().CreateEnhancer();
    modules->EnsurePiPHost(kWide);
    ASSERT_NE(modules->GetMediaInfo().GetMediaInfoObject(), nullptr);

    // The journal is emptied last, so it holds just the teardown.
    standins.ClearJournal();
    modules.reset();

    // By the time the media information object goes, the theme manager and its module are gone and
    // nothing else is, although the object was the last to be made.
    EXPECT_THAT(beforeMediaInfo,
                ElementsAre("ZNThemeMgr.dll ReleaseThemeTemplateMgr", "ZNThemeMgr.dll unload"));
    // The hosts from Images() were dropped as soon as they were made, so their modules show an
    // unload alone. The colour grading and lens modules show no unload because they stay loaded.
    EXPECT_THAT(standins.Journal(), testing::ElementsAreArray({
                                        "ZNThemeMgr.dll ReleaseThemeTemplateMgr",
                                        "ZNThemeMgr.dll unload",
                                        "HOV_PlugInHost.dll Shutdown blur",
                                        "HOV_PlugInHost.dll DestroyPlugIn",
                                        "HOV_PlugInHost.dll unload",
                                        "Quistel.dll unload",
                                        "autofix.dll unload",
                                        "HOV_Template.dll ReleaseTemplateHost",
                                        "HOV_Template.dll unload",
                                        "slide.dll ReleaseSlideClient",
                                        "slide.dll unload",
                                        "HOV_Picture.dll Shutdown",
                                        "HOV_Picture.dll ReleasePiPHost",
                                        "HOV_Picture.dll unload",
                                        "HOV_3DScene.dll Release3DScene",
                                        "HOV_3DScene.dll unload",
                                        "color_grading.dll DestroyHost",
                                        "ZNCameraLensProfile.dll DestroyServer",
                                    }));
}

TEST_F(SiblingModulesTest, AModuleStaysForTheManagerThatStillUsesIt) {
    SiblingModules other;
    Scene3D* scene = other.Ensure3DScene();
    // Each manager has a scene of its own, though both come from the same module.
    ASSERT_NE(scene, modules->Ensure3DScene());

    modules.reset();

    // This runs code inside the module, which would be gone if the first manager's end had
    // unloaded it for both.
    EXPECT_TRUE(scene->LoadScript(u"resource a.bin"));
    EXPECT_NE(other.GetPlugInHost()->FindPlugIn("blur"), nullptr);
}

TEST_F(SiblingModulesTest, ASeparatePiPHostIsNeitherSetUpNorShutDown) {
    // The result is a temporary that ends with this statement, so its release and the unload are
    // in the journal by the next line. The manager's own host would also show its set-up calls and
    // a Shutdown.
    EXPECT_TRUE(LoadPiPHostModule());
    EXPECT_THAT(standins.Calls(kPiPModule), ElementsAre("load", "GetPiPHost", "ReleasePiPHost", "unload"));
}

// The kept instance is asked for its name through GetInfo and is reused if the name matches. A
// null name returns the present instance without asking. Names are compared by case, so "Blur"
// replaces "blur".
TEST_F(SiblingModulesTest, TheOwnPlugInInstanceIsKeptWhileItsEffectIsAskedFor) {
    standins.MakeEffectUnknown("gone");
    standins.ClearJournal();

    PlugIn* blur = modules->EnsurePlugInInstance("blur");
    ASSERT_NE(blur, nullptr);
    EXPECT_EQ(modules->EnsurePlugInInstance("blur"), blur);
    EXPECT_EQ(modules->EnsurePlugInInstance(nullptr), blur);
    EXPECT_NE(modules->EnsurePlugInInstance("Blur"), nullptr);
    // The old instance is destroyed before the new one is tried, so an unknown effect leaves none,
    // and the release that follows has nothing to do.
    EXPECT_EQ(modules->EnsurePlugInInstance("gone"), nullptr);
    modules->ReleasePlugInInstance();

    EXPECT_THAT(
        standins.Calls(kPlugInHostModule),
        ElementsAre("CreatePlugIn blur", "GetInfo", "GetInfo", "Shutdown blur", "DestroyPlugIn",
                    "CreatePlugIn Blur", "GetInfo", "Shutdown Blur", "DestroyPlugIn", "CreatePlugIn gone"));
}

TEST_F(SiblingModulesTest, AnInstanceThatCannotTellItsNameIsReplaced) {
    modules->EnsurePlugInInstance("blur");
    // With its name unreadable, the instance cannot be shown to match, so it is replaced even
    // though the same effect is asked for.
    standins.MakeFail(kPlugInHostModule, "GetInfo");
    standins.ClearJournal();

    EXPECT_NE(modules->EnsurePlugInInstance("blur"), nullptr);
    EXPECT_THAT(standins.Calls(kPlugInHostModule),
                ElementsAre("GetInfo", "Shutdown blur", "DestroyPlugIn", "CreatePlugIn blur"));
}

TEST_F(SiblingModulesTest, TheAutoFixModuleLoadsOnceAndLeavesTheCurrentFolderAsItWas) {
    // Moves the current folder into the sandbox first, so that the comparison below is made with a
    // folder the test chose.
    const CurrentFolderScope inSandbox(sandbox.Path());
    const std::filesystem::path before = std::filesystem::current_path();

    // Each host is released at the end of its statement, but the module stays loaded for the
    // second, hence one load and two pairs of calls.
    EXPECT_TRUE(modules->Images().CreateAutoFixHost());
    EXPECT_TRUE(modules->Images().CreateAutoFixHost());

    EXPECT_EQ(std::filesystem::current_path(), before);
    EXPECT_THAT(standins.Calls(kAutoFixModule), ElementsAre("load", "GetAutoFixHost", "ReleaseAutoFixHost",
                                                            "GetAutoFixHost", "ReleaseAutoFixHost"));
}

TEST_F(SiblingModulesTest, AClipsGradingOutlivesTheManager) {
    // Without a path there is no clip and no call into the module. The attempt is not held against
    // later ones: clips can be made once the path is set.
    EXPECT_FALSE(modules->ColorGrading().CreateClip(u"C:\\early.cgp"));
    modules->ColorGrading().SetPath(ModuleStandins::ColorGradingModulePath());

    InterfacePtr<ColorGradingClip> kept = modules->ColorGrading().CreateClip(u"C:\\a.cgp");
    // This clip is dropped at once and gives the first DestroyClip. The last one comes from
    // `kept`, after DestroyHost, so the module has to stay loaded beyond the manager.
    EXPECT_TRUE(modules->ColorGrading().CreateClip(u"C:\\b.cgp"));
    modules.reset();
    kept.Reset();

    EXPECT_THAT(CallsAfterLoad(kColorGradingModule),
                ElementsAre("Initialize", "AttachFile C:\\a.cgp 260", "AttachFile C:\\b.cgp 260", "DestroyClip",
                            "DestroyHost", "DestroyClip"));
}

TEST_F(SiblingModulesTest, ColourGradingFallsBackOnTheRegisteredClasses) {
    standins.RegisterClass(ColorGradingHost::kClassId, u"standin/color_grading.dll");
    // No module can be loaded from this path, so the host has to come from the class registered
    // above. That host is usable, but CreateClip gives nothing, and the list shows no AttachFile.
    modules->ColorGrading().SetPath(sandbox.Path("missing.dll"));

    EXPECT_NE(modules->ColorGrading().EnsureColorGradingHost(), nullptr);
    EXPECT_FALSE(modules->ColorGrading().CreateClip(u"C:\\a.cgp"));
    EXPECT_THAT(CallsAfterLoad(kColorGradingModule), ElementsAre("Initialize"));
}

}  // namespace
}  // namespace orvi::test
