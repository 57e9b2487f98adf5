#include "media/media_probe.h"

#include <gtest/gtest.h>

#include "manager/workspace.h"
#include "standin/engine/engine.h"
#include "support/sandbox.h"

namespace orvi::test {
namespace {

class Probe : public testing::Test {
protected:
    Probe() { work.modules.GetMediaInfo().SetUp(standin::kMediaInfoClass, {}, registry); }

    Sandbox sandbox;
    // Members are destroyed in reverse order, so the workspace goes before this guard and the
    // sandbox.
    standin::ResetGuard resetGuard;
    ZNRegPath registry;
    Workspace work;
    ORVI_MEDIA_SOURCE source;
};

TEST_F(Probe, ATitleLastsAsLongAsBothOfItsStreams) {
    constexpr Time kUnknown = kUnknownTitleTime;
    // The duration is the earlier end minus the later start: min(100, 90) - max(10, 20) = 70. An
    // unknown bound drops out, and streams that never overlap give 0, not 20 - 30 = -10.
    const std::pair<MediaTitleInfo, Time> cases[] = {
        {{{}, 10, 100, 20, 90}, 70},
        {{{}, kUnknown, 100, 20, kUnknown}, 80},
        {{{}, kUnknown, kUnknown, kUnknown, 50}, 50},
        {{{}, 10, 20, 30, 40}, 0},
    };
    const Text recording = sandbox.Write("tv.VRO");
    for (const auto& [title, duration] : cases) {
        standin::Media().Describe(recording, {.titles = {{}, title}});
        ASSERT_TRUE(ProbeMediaFile(work.media, recording + u"|0002", source));
        EXPECT_EQ(source.m_cnsDuration, duration);
        EXPECT_EQ(source.m_szPath.str(), recording + u"|0002");
    }
}

TEST_F(Probe, AFailureLeavesTheRecordAndNoFileOpen) {
    const Text recording = sandbox.Write("tv.ts");
    // With a single title described, number 2 matches nothing.
    standin::Media().Describe(recording, {.titles = {{}}});
    standin::Calls().Record();

    EXPECT_FALSE(ProbeMediaFile(work.media, recording + u"|0002", source));
    EXPECT_EQ(standin::Calls().Count("MediaInfo.Close"), 1U);
    EXPECT_EQ(source.m_types, MediaTypes());
    EXPECT_TRUE(source.m_szPath.empty());
}

TEST_F(Probe, TheDigitsOfAFileNameAreNoTitleNumber) {
    const Text recording = sandbox.Write("clip2.ts");
    standin::Media().Describe(recording, {.titles = {{}}});
    EXPECT_TRUE(ProbeMediaFile(work.media, recording, source));
}

TEST_F(Probe, TheSuffixOfAnyOtherFileSelectsAStream) {
    const Text film = sandbox.Write("film.mkv");
    standin::Calls().Record();

    ASSERT_TRUE(ProbeMediaFile(work.media, film + u"|0003", source));
    // The stream has to be selected before the file is opened.
    EXPECT_EQ(standin::Calls().Lines({"MediaInfo.Select", "MediaInfo.Open"}).front(),
              "MediaInfo.SelectStream(3)");
    EXPECT_EQ(source.m_dwStreamNumber, 3U);
    EXPECT_EQ(source.m_cnsDuration, standin::Medium().duration);
}

}  // namespace
}  // namespace orvi::test
