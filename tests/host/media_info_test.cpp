#include "host/media_info.h"

#include <gmock/gmock.h>

#include "standin/engine/classes.h"
#include "standin/engine/media_table.h"
#include "standin/engine/reset_guard.h"
#include "support/sandbox.h"

namespace orvi::test {
namespace {

using standin::RegistryLocation;

class MediaInfoTest : public testing::Test {
protected:
    MediaInfoTest() { mediaInfo.SetUp(standin::kMediaInfoClass, u"edition 7", location); }

    Sandbox sandbox;
    standin::ResetGuard reset;
    // SetUp receives this while it is still empty, and a later change to it still reaches the
    // object when that is made. It is declared before `mediaInfo` and so is destroyed after it.
    ZNRegPath location;
    ClassFactories classes;
    MediaInfo mediaInfo{classes};
};

TEST_F(MediaInfoTest, TheObjectIsMadeOnceAndGetsTheTextButNoDefaultLocation) {
    standin::Calls().Record();

    EXPECT_EQ(mediaInfo.EnsureMediaInfo(), S_OK);
    // S_FALSE tells that the object was there already, so the count below stays at 1.
    EXPECT_EQ(mediaInfo.EnsureMediaInfo(), S_FALSE);
    EXPECT_NE(mediaInfo.GetMediaInfoObject(), nullptr);

    EXPECT_EQ(standin::Calls().Count("Class.CreateInstance"), 1);
    EXPECT_EQ(standin::Media().hostText, u"edition 7");
    EXPECT_EQ(standin::Media().registryLocation, std::nullopt);
}

TEST_F(MediaInfoTest, AFailedCreationIsTriedAgain) {
    standin::Calls().FailNth("Class.CreateInstance", 1);

    EXPECT_EQ(mediaInfo.EnsureMediaInfo(), E_FAIL);
    // Asking for the object makes the second attempt by itself; no further EnsureMediaInfo is
    // needed.
    EXPECT_NE(mediaInfo.GetMediaInfoObject(), nullptr);
}

TEST_F(MediaInfoTest, AnObjectThatRefusesTheTextIsStillUsed) {
    standin::Calls().Fail("MediaInfo.SetOption");

    // The code reports the refusal, but the object is kept, unlike after a failed creation.
    EXPECT_EQ(mediaInfo.EnsureMediaInfo(), E_FAIL);
    EXPECT_NE(mediaInfo.GetMediaInfoObject(), nullptr);
}

TEST_F(MediaInfoTest, AnObjectNeedTakeNeitherOptionsNorALocation) {
    // An object without the options interface still counts as set up, whereas one that has it and
    // refuses the text gives E_FAIL. A location that is set but cannot be handed over is an error
    // too.
    standin::Calls().Withhold(IKelvoMediaOptions::kIid);
    standin::Calls().Withhold(IKelvoRegistryTarget::kIid);
    location.SetRegistryPath(nullptr, u"Key", 3, 0);

    EXPECT_EQ(mediaInfo.EnsureMediaInfo(), S_OK);
    EXPECT_EQ(location.ApplyToObject(mediaInfo.GetMediaInfoObject()), E_FAIL);
    EXPECT_EQ(location.ApplyToObject(nullptr), E_FAIL);
}

TEST_F(MediaInfoTest, ALocationIsHandedOverAsTheHostGaveIt) {
    const HKEY root = HKEY_CURRENT_USER;
    // The length is passed on as given and does not cut the path: 5 goes along with all 15
    // characters.
    EXPECT_EQ(location.SetRegistryPath(&root, u"Software\\Editor", 5, 8), S_OK);
    IKelvoMediaInfo* object = mediaInfo.GetMediaInfoObject();
    EXPECT_EQ(standin::Media().registryLocation, (RegistryLocation{root, u"Software\\Editor", 5, 8}));

    EXPECT_EQ(location.SetRegistryPath(nullptr, Text(300, u'k').c_str(), 259, 0), S_OK);
    // The object exists by now, so the changed location is handed over by hand. A null root
    // arrives as HKEY_NONE, and the 300 characters arrive as 259.
    EXPECT_EQ(location.ApplyToObject(object), S_OK);
    EXPECT_EQ(standin::Media().registryLocation, (RegistryLocation{HKEY_NONE, Text(259, u'k'), 259, 0}));
}

TEST_F(MediaInfoTest, ARefusedLocationChangesNothing) {
    // These lie just outside the accepted range or below it: 259 passes in the test above, 260
    // does not.
    for (const std::int32_t length : {-1, 0, 260}) {
        EXPECT_EQ(location.SetRegistryPath(nullptr, u"Key", length, 0), E_INVALIDARG) << length;
    }
    EXPECT_EQ(location.SetRegistryPath(nullptr, nullptr, 3, 0), E_INVALIDARG);

    EXPECT_FALSE(location.IsSet());
    // An unset location is no error: S_FALSE says that there was nothing to apply.
    EXPECT_EQ(location.ApplyToObject(mediaInfo.GetMediaInfoObject()), S_FALSE);
    EXPECT_EQ(standin::Media().registryLocation, std::nullopt);
}

}  // namespace
}  // namespace orvi::test
