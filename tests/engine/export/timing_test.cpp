// Snapping and speed, as the engine gets them.
#include <limits>

#include "engine/export/export_fixture.h"

namespace orvi::test {
namespace {

using standin::TimeWarp;
using standin::TimeWarpKey;
using testing::ElementsAre;

// At 25 frames a second.
constexpr Time kOffGrid = 1'234'567;
// Three frames of 400'000 each: 1'234'567 / 400'000 is about 3.09, which rounds to 3.
constexpr Time kOnFrame = 1'200'000;
// Thirty-one tenths of a frame, 40'000 each: the quotient is about 30.86 and rounds up. Truncation
// would give 1'200'000 and look like snapping to whole frames.
constexpr Time kOnTenth = 1'240'000;

class ExportTiming : public ExportTest {
protected:
    // The handler writes its answer to the host's flag and also returns it. It holds its own copy
    // of whole, since it runs after this method has returned.
    void WantWholeFrames(bool whole) {
        host.On(HostCallback_FramePrecision,
                [whole](void* flag, void*) { return *static_cast<std::uint32_t*>(flag) = whole ? 1 : 0; });
    }

    // No frame rate is passed to Load, so the tests built on this expect unsnapped times such as
    // 300.
    void LoadVideoAtSpeed(const char* speed, Time stop, const std::string& ranges,
                          const std::string& children = {}) {
        Load(TrackXml(kVideoTrack,
                      ClipXml("VIDEO", kFilm, 0, stop, ranges,
                              ExtraDataXml(ParamXml("ORVI_VIDEO_USERDATA_SPEED", speed, "FLOAT")) + children)));
    }

    float SpeedFactor() { return ClipAt(0).UserData<VideoUserData>()->fSpeedFactor; }
};

TEST_F(ExportTiming, VideoGoesToFramesAndItsMediaRangeToTenthsUnlessTheHostWantsFrames) {
    for (const bool whole : {false, true}) {
        WantWholeFrames(whole);
        Load(TrackXml(kVideoTrack, ClipXml("VIDEO", kFilm, 0, kOffGrid, RangeXml("SCENE", 0, kOffGrid))),
             FrameRate_25);
        EXPECT_EQ(InfoAt(0).cnsTLEnd, kOnFrame);
        EXPECT_EQ(InfoAt(0).video.cnsSceneEnd, kOnFrame);
        // The tenth is taken from the stored 1'234'567, not from the end already snapped to
        // 1'200'000.
        EXPECT_EQ(InfoAt(0).video.cnsOutPoint, whole ? kOnFrame : kOnTenth);
    }
}

TEST_F(ExportTiming, LipSyncKeepsSoundFinerThanFrames) {
    struct Case {
        const char* version;
        const char* lipSync;
        const char* savedRate;
        bool wholeFrames;
        Time end;
        Time outPoint;
    };
    // The first row meets every condition and keeps the exact time; each later row changes one
    // input. A saved rate of 25.01 or 0 does not match the 25 used for loading, and a host that
    // wants whole frames overrides lip sync.
    const Case cases[] = {
        {"1100", "TRUE", "25", false, kOffGrid, kOffGrid},
        {"1000", "TRUE", "25", false, kOnFrame, kOnTenth},
        {"1100", "TRUE", "25.01", false, kOnFrame, kOnTenth},
        {"1100", "TRUE", "0", false, kOnFrame, kOnTenth},
        {"1100", "TRUE", "25", true, kOnFrame, kOnFrame},
        {"1100", "FALSE", "25", false, kOnFrame, kOnFrame},
    };
    for (const Case& c : cases) {
        project.version = c.version;
        project.information = AttributeXml("EnableLipsSync", c.lipSync);
        project.timeline = AttributeXml("FRAMERATE", c.savedRate);
        WantWholeFrames(c.wholeFrames);
        Load(TrackXml(kAudioTrack, ClipXml("AUDIO", kSong, 0, kOffGrid)), FrameRate_25);
        EXPECT_EQ(std::pair(InfoAt(0).cnsTLEnd, InfoAt(0).audio.cnsOutPoint), std::pair(c.end, c.outPoint))
            << &c - cases;
    }
}

TEST_F(ExportTiming, SnappedTemplatesAndCutsPlayAsLongAsTheyLast) {
    const std::string range = RangeXml("MEDIA", 390'000, 9);
    Load(TrackXml(kVideoTrack, ClipXml("TEMPLATE", 0, 0, kOffGrid, range) +
                                   ClipXml("VIRTUALCUT", kNotInLibrary, kOffGrid, 2'000'001, range)),
         FrameRate_25);
    // The stored end of 9 is ignored: the start snaps to 400'000 and the snapped length of
    // 1'200'000 is added.
    EXPECT_EQ(std::tuple(InfoAt(0, 0).templ.cnsInPoint, InfoAt(0, 0).templ.cnsOutPoint),
              std::tuple(400'000, 1'600'000));
    // Once snapped, the cut lasts from 1'200'000 to 2'000'000, so its out point is 400'000 +
    // 800'000.
    EXPECT_EQ(InfoAt(0, 1).virtualCut.cnsOutPoint, 1'200'000);
}

TEST_F(ExportTiming, SpeedBecomesATimeWarp) {
    // A factor of 0 is worked out from the ranges.
    for (const char* speed : {"2", "0"}) {
        // With a factor of 0, the MEDIA length over the clip length gives 2000 / 1000 = 2, so both
        // passes must agree.
        LoadVideoAtSpeed(speed, 1000, RangeXml("MEDIA", 700, 2700) + RangeXml("SCENE", 100, 4100));
        const TimeWarp* warp = ClipAt(0).Component<TimeWarp>();
        ASSERT_NE(warp, nullptr) << speed;
        // The warp spans the scene, from 100 to 100 + 4000 / 2. The base is the media start
        // relative to the scene, divided by the speed: (700 - 100) / 2 = 300.
        EXPECT_THAT(warp->keys, ElementsAre(TimeWarpKey{100, 1, 2, 0, 1}, TimeWarpKey{2100, 2, 1, 0, 1}));
        EXPECT_EQ(warp->basePosition, 300);
        EXPECT_EQ(SpeedFactor(), 1);
    }
}

TEST_F(ExportTiming, SoundTakesItsSceneFromItsUserDataAndItsWarpIsSnapped) {
    Load(TrackXml(kAudioTrack,
                  ClipXml("AUDIO", kSong, 0, kSecond,
                          RangeXml("MEDIA", 2'000'000, 3 * kSecond) + RangeXml("SCENE", 0, 4 * kSecond),
                          ExtraDataXml(ParamXml("AUDIO_USER_DATA_SPEED_FACTOR", "3", "FLOAT")))),
         FrameRate_25);
    const TimeWarp* warp = ClipAt(0).Component<TimeWarp>();
    ASSERT_NE(warp, nullptr);
    // 40'000'000 / 3 is about 33.3 frames and snaps to 33. The base, 2'000'000 / 3, is about 1.67
    // frames and snaps to 2.
    EXPECT_THAT(warp->keys, ElementsAre(TimeWarpKey{0, 1, 3, 0, 1}, TimeWarpKey{13'200'000, 3, 1, 0, 1}));
    EXPECT_EQ(warp->basePosition, 800'000);
}

TEST_F(ExportTiming, StoredTimeWarpWinsOverTheSpeedFactor) {
    LoadVideoAtSpeed(
        "2", 1000, "",
        ElementXml("EXTEND_PROPERTY", R"(ID="1" NAME="TimeWarp")", ParamXml("BasePosition", "42", "LONGLONG")));
    ASSERT_NE(ClipAt(0).Component<TimeWarp>(), nullptr);
    EXPECT_EQ(ClipAt(0).Component<TimeWarp>()->basePosition, 42);
    // The factor goes to 1 here too, so the clip does not carry a speed of 2 beside the stored
    // warp.
    EXPECT_EQ(SpeedFactor(), 1);
}

TEST_F(ExportTiming, SpeedThatCannotBeWarpedStaysAsItIs) {
    LoadVideoAtSpeed("0", 1000, RangeXml("MEDIA", 5, 5));
    EXPECT_EQ(ClipAt(0).Component<TimeWarp>(), nullptr);
    EXPECT_EQ(SpeedFactor(), 0);

    // Here the clip itself has no length, so working out the factor would mean dividing by zero.
    LoadVideoAtSpeed("0", 0, RangeXml("MEDIA", 0, 5));
    EXPECT_EQ(ClipAt(0).Component<TimeWarp>(), nullptr);
    EXPECT_EQ(SpeedFactor(), 0);

    // Without the class no warp can be made, so the factor has to stay in the user data or the
    // speed would be lost.
    standin::Classes().Remove(IKelvoTimeWarp::kClassId);
    LoadVideoAtSpeed("2", 1000, "");
    EXPECT_EQ(SpeedFactor(), 2);
}

TEST_F(ExportTiming, ExtremeTimesSaturate) {
    constexpr Time kMax = std::numeric_limits<Time>::max();
    // Dividing by 0.001 makes the scene a thousand times longer, far past the range of Time. The
    // base starts from -kMax - 5, which already overflows downwards.
    LoadVideoAtSpeed("0.001", 1000, RangeXml("MEDIA", -kMax, kMax) + RangeXml("SCENE", 5, kMax));
    const TimeWarp* warp = ClipAt(0).Component<TimeWarp>();
    ASSERT_NE(warp, nullptr);
    EXPECT_EQ(warp->keys.back().position, kMax);
    EXPECT_EQ(warp->basePosition, std::numeric_limits<Time>::min());

    // The length, kMax - -kMax, overflows even before the in point is added.
    Load(TrackXml(kVideoTrack, ClipXml("TEMPLATE", 0, -kMax, kMax, RangeXml("MEDIA", kSecond, 0))),
         FrameRate_25);
    EXPECT_EQ(InfoAt(0).templ.cnsOutPoint, kMax);
}

}  // namespace
}  // namespace orvi::test
