#include "host/lens_profile_catalog.h"

#include <cstring>

#include <gmock/gmock.h>

#include "base/unicode.h"
#include "host/sibling_modules.h"
#include "platform/file_system.h"
#include "platform/folders.h"
#include "support/module_standins.h"

namespace orvi::test {
namespace {

constexpr GUID kFirstKey = MakeGuid("0B000000-0000-0000-0000-000000000001");
constexpr GUID kSecondKey = MakeGuid("0B000000-0000-0000-0000-000000000002");
constexpr GUID kThirdKey = MakeGuid("0B000000-0000-0000-0000-000000000003");

// Compares the contents byte by byte, so the catalog may hand out a pointer to storage of its own.
bool IsCopyOf(const sLensProfileInfo* found, const sLensProfileInfo& expected) {
    return found != nullptr && std::memcmp(found, &expected, sizeof(expected)) == 0;
}

class LensProfileCatalogTest : public testing::Test {
protected:
    Sandbox sandbox;
    ModuleStandins standins{sandbox};
    ClassFactories classes;
};

TEST_F(LensProfileCatalogTest, OfTwoProfilesWithOneKeyTheOneInTheEarlierGroupIsFound) {
    const sLensProfileInfo first = standins.AddLensProfile(u"wide", kFirstKey);
    standins.AddLensProfile(u"Wide", kSecondKey);
    // Groups are told apart by case: "wide" came first and "Wide" second. This profile is added
    // after the one in "Wide" with the same key, yet it is the one found, because its group is the
    // earlier. For the first key, both profiles are in "wide" and the first added wins.
    const sLensProfileInfo second = standins.AddLensProfile(u"wide", kSecondKey);
    standins.AddLensProfile(u"wide", kFirstKey);

    const LensProfileCatalog catalog(classes);

    EXPECT_TRUE(IsCopyOf(catalog.FindLensProfileByKey(kFirstKey), first));
    EXPECT_TRUE(IsCopyOf(catalog.FindLensProfileByKey(kSecondKey), second));
    EXPECT_EQ(catalog.FindLensProfileByKey(kThirdKey), nullptr);
    EXPECT_EQ(catalog.GetLensProfileServerValue(), kLensSensorFactor);
}

TEST_F(LensProfileCatalogTest, BothFoldersAreRegisteredOncePerManager) {
    standins.RegisterLensServer();
    SiblingModules modules;

    modules.EnsureLensProfileCatalog();
    modules.EnsureLensProfileCatalog();

    std::vector<std::string> calls = standins.Calls(kLensModule);
    // Whether a load is recorded depends on whether an earlier test has already loaded the module,
    // so it is left out of the comparison.
    std::erase(calls, "load");
    EXPECT_THAT(calls, testing::ElementsAre(
                           "AddProfileFolder " + ToUtf8(ExecutableFolder()) + "/HOVdlls/LensProfile",
                           "AddProfileFolder " +
                               ToUtf8(sandbox.Path("data/Brivantel/Glimmerstroke/Lens Correction Profile/")),
                           "GetProfileCount"));
    EXPECT_TRUE(IsFolder(sandbox.Path("data")));
}

TEST_F(LensProfileCatalogTest, WithoutAServerThereIsNothing) {
    const LensProfileCatalog catalog(classes);

    EXPECT_EQ(catalog.FindLensProfileByKey(GUID{}), nullptr);
    EXPECT_EQ(catalog.GetLensProfileServerValue(), -1.0);
    // Without a registered server, no module may have been loaded or called.
    EXPECT_THAT(standins.Journal(), testing::IsEmpty());
}

TEST_F(LensProfileCatalogTest, WhatAFailingServerWroteIsNotUsed) {
    // The profile exists, so a null below comes from the failing operation and not from an empty
    // catalog.
    standins.AddLensProfile(u"wide", kFirstKey);
    for (const char* operation : {"GetProfileCount", "GetProfiles"}) {
        // Clears the failure set in the round before, so that each operation is tried alone.
        standins.ClearSettings();
        standins.MakeFail(kLensModule, operation);
        EXPECT_EQ(LensProfileCatalog(classes).FindLensProfileByKey(kFirstKey), nullptr) << operation;
    }

    // A failed read gives the same -1.0 as a missing server, not whatever the call left in its
    // output.
    standins.MakeFail(kLensModule, "GetValue");
    EXPECT_EQ(LensProfileCatalog(classes).GetLensProfileServerValue(), -1.0);
}

}  // namespace
}  // namespace orvi::test
