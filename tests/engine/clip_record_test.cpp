// The rules on single records that the builders of old projects rely on.
#include "engine/clip_record.h"

#include <gmock/gmock.h>

#include "base/unicode.h"
#include "engine/clip_insertion.h"
#include "engine/clip_speed.h"
#include "engine/frame_grid.h"
#include "engine/media_probe.h"
#include "host/reg_path.h"
#include "orvi/engine/user_data.h"
#include "standin/engine/engine.h"
#include "support/sandbox.h"

namespace orvi::test {
namespace {

// Times not given here stay zero, so the clip begins at 0 and length doubles as its end on the
// timeline. The record only borrows userData: the caller's object has to live as long as the
// record is used.
ENGINE_CLIP_INFO VideoRecord(Time length, Time inPoint, Time outPoint, VideoUserData* userData = nullptr) {
    ENGINE_CLIP_INFO info{};
    info.dwClipType = TYPE_MASTER_VIDEO;
    info.cnsTLEnd = length;
    info.video.cnsInPoint = inPoint;
    info.video.cnsOutPoint = outPoint;
    info.pUserData = userData;
    info.dwUserDataSize = userData != nullptr ? sizeof(*userData) : 0;
    return info;
}

TEST(ClipRecord, ColorIsToldByTheExactFormOfItsName) {
    // Null counts as a color while an empty name does not, and the bare numbers pass without the
    // RGB wrapper. Otherwise one deviation is enough to fail: lower case, a space, an empty or
    // missing number, a fourth number, or text after the bracket, which makes it a file name.
    const std::pair<const char16_t*, bool> cases[] = {
        {nullptr, true},        {u"RGB(0,0,0)", true},      {u"RGB(255,128,0)", true},
        {u"rgb(0,0,0)", false}, {u"RGB(0,0)", false},       {u"RGB(0, 0,0)", false},
        {u"RGB(0,,0)", false},  {u"RGB(0,0,0).png", false}, {u"RGB(0,0,0,0)", false},
        {u"", false},           {u"0,0,0", true},
    };
    for (const auto& [name, isColor] : cases) {
        ENGINE_CLIP_INFO info = VideoRecord(0, 0, 0);
        info.video.pwszFileName = name;
        EXPECT_EQ(IsColorRecord(info), isColor) << ToUtf8(ViewOf(name));
    }
}

TEST(FrameGrid, EachRateHasItsOwnFrames) {
    // Frame lengths are in units of 100 ns: 25 frames of 400'000 make one second. Code 9 shares
    // the frame length of code 1.
    const std::pair<std::uint32_t, Time> frames[] = {{0, 400'000}, {1, 333'667}, {2, 200'000},
                                                     {3, 166'833}, {4, 417'083}, {9, 333'667}};
    for (const auto& [code, frame] : frames) {
        const LoadOptions options{.snapToFrames = true, .frameRateCode = code};
        // A thousand frames out, a frame length that is wrong by one unit shows up as an error of
        // 1000. For 400'000, the time 400'160'000 goes back to 400'000'000.
        EXPECT_EQ(SnapTime(options, 1000 * frame + frame * 4 / 10), 1000 * frame) << code;
        // Half a frame already goes up, so 400'200'000 becomes 400'400'000. For odd lengths the
        // division truncates, 333'667 / 2 = 166'833, and that must still round up.
        EXPECT_EQ(SnapTime(options, 1000 * frame + frame / 2), 1001 * frame) << code;
    }
    // Default options leave a time off the grid as it is.
    EXPECT_EQ(SnapTime({}, 1'234'567), 1'234'567);
}

TEST(SpeedLimit, OutPointMovesJustInsideTheLimits) {
    struct Case {
        Time length;
        Time mediaLength;
        bool wide;
        Time limited;
    };
    // Speed is media length over clip length. The normal limits are 0.5 and 2, the wide ones 0.1
    // and 10, and reaching a limit exactly already counts: 200'000 / 100'000 = 2 is cut to 1.99,
    // giving 199'000, while 199'999 stays. At the low end 0.5 is raised to 0.51, so 50'000 grows
    // to 51'000. A zero clip or media length has no usable ratio and is left alone.
    const Case cases[] = {
        {100'000, 200'000, false, 199'000}, {100'000, 199'999, false, 199'999},
        {100'000, 50'000, false, 51'000},   {100'000, 1'000'000, true, 999'000},
        {100'000, 10'000, true, 11'000},    {100'000, 50'000, true, 50'000},
        {0, 50'000, false, 50'000},         {100'000, 0, false, 0},
    };
    for (const Case& c : cases) {
        // The in point of 7 shows that the limited length is added to the in point and not taken
        // as the out point itself.
        ENGINE_CLIP_INFO info = VideoRecord(c.length, 7, 7 + c.mediaLength);
        LimitClipSpeedRatio(info, c.wide);
        // The loop variable is a reference into the array, so the pointer difference gives the
        // index of the failing case.
        EXPECT_EQ(info.video.cnsOutPoint, 7 + c.limited) << &c - cases;
    }
}

TEST(SpeedLimit, UnknownFactorIsTheSpeedBeforeTheLimitAndStillImagesAreSpared) {
    VideoUserData userData{};
    userData.dwType = EngineUserDataType::VideoWithoutDuration;
    ENGINE_CLIP_INFO info = VideoRecord(100'000, 0, 400'000, &userData);
    // Without a duration neither the out point nor the factor is touched, which lets the same
    // record serve for the second half.
    LimitClipSpeedRatio(info, false);
    EXPECT_EQ(std::tuple(info.video.cnsOutPoint, userData.fSpeedFactor), std::tuple(400'000, 0));

    userData.dwType = EngineUserDataType::Video;
    LimitClipSpeedRatio(info, false);
    // The factor is 400'000 / 100'000 = 4, the speed before the out point is cut to 199'000.
    // Taking it afterwards would give 1.99.
    EXPECT_EQ(std::tuple(info.video.cnsOutPoint, userData.fSpeedFactor), std::tuple(199'000, 4));
}

class ProbedRecord : public testing::Test {
protected:
    ProbedRecord() {
        modules.GetMediaInfo().SetUp(standin::kMediaInfoClass, {}, location);
        // This duration lies between frames on purpose: at 25 frames per second it is a little
        // over three frames and snaps to 1'200'000.
        standin::Media().Describe(film, {.duration = 1'234'567});
    }

    Sandbox sandbox;
    standin::Engine engine;
    ZNRegPath location;
    SiblingModules modules;
    HostLink host;
    ProjectState state;
    MediaFolders folders;
    MediaSourceTable sources;
    Relinker relinker{host};
    // Built from the members above, so these have to be declared before it. Members are destroyed
    // in reverse order, which means it also goes first.
    MediaContext media{host, modules, state, folders, sources, relinker};
    const Text film = sandbox.Write("film.mp4");
};

TEST_F(ProbedRecord, OnlyFilesAreOpenedAndEachIsClosed) {
    ENGINE_CLIP_INFO info = VideoRecord(0, 0, 0);
    // Recording starts before the first query, so the counts below cover the color as well as the
    // file.
    standin::Calls().Record();
    info.video.pwszFileName = u"RGB(255,128,0)";
    EXPECT_EQ(GetClipMediaInfo(modules, info), (MediaTypes{MediaKind_Color, 0, 255, 1}));
    EXPECT_EQ(standin::Calls().Count("MediaInfo.Open"), 0U);

    info.video.pwszFileName = film.c_str();
    EXPECT_EQ(GetClipMediaInfo(modules, info), (MediaTypes{MediaKind_Video, 10, 20, 30}));
    standin::Calls().Fail("MediaInfo.GetInfo");
    EXPECT_EQ(GetClipMediaKind(modules, info), 255U);
    EXPECT_EQ(GetClipMediaDuration(modules, info), std::nullopt);
    // One close for each of the three queries on the film, including the two where GetInfo failed
    // after the file was opened. An early return that skips the close would lower this count.
    EXPECT_EQ(standin::Calls().Count("MediaInfo.Close"), 3U);
}

TEST_F(ProbedRecord, MediaRangeEndsWithTheSnappedFile) {
    const LoadOptions options{.snapToFrames = true, .frameRateCode = FrameRate_25};
    BuildContext context{.engine = engine, .media = media, .options = options};
    // Starts from an out point beyond the end of the film and a scene begin of 5, so each change
    // by the clamp is visible. The tuple holds copies, since the user data and the record end with
    // the call.
    const auto clamped = [&](EngineUserDataType type, const char16_t* file) {
        VideoUserData userData{};
        userData.dwType = type;
        ENGINE_CLIP_INFO info = VideoRecord(0, 0, kSecond, &userData);
        info.video.pwszFileName = file;
        info.video.cnsSceneBegin = 5;
        ClampClipToMediaLength(context, info);
        return std::tuple(info.video.cnsOutPoint, info.video.cnsSceneBegin, info.video.cnsSceneEnd);
    };
    EXPECT_EQ(clamped(EngineUserDataType::Video, film.c_str()), std::tuple(1'200'000, 0, 1'200'000));
    EXPECT_EQ(clamped(EngineUserDataType::VideoWithoutDuration, film.c_str()), std::tuple(0, 0, 0));
    // A file that cannot be found leaves the range as it was; the scene end is 0 only because the
    // record started out zeroed.
    EXPECT_EQ(clamped(EngineUserDataType::Video, u"/gone.mp4"), std::tuple(kSecond, 5, 0));

    // A SmartSound record has a fade where an audio record has its out point.
    for (const EngineClipType type : {TYPE_AUDIO, TYPE_SMARTSOUND}) {
        ENGINE_CLIP_INFO info{};
        info.dwClipType = type;
        info.audio.pwszFileName = film.c_str();
        info.audio.cnsOutPoint = kSecond;
        ClampClipToMediaLength(context, info);
        // Both types are written through the audio part, so for SmartSound this checks that the
        // clamp leaves those bytes alone.
        EXPECT_EQ(info.audio.cnsOutPoint, type == TYPE_AUDIO ? 1'200'000 : kSecond);
    }
}

TEST_F(ProbedRecord, TransitionsGoToTheGridWhenTheyAreThereAndThoseOfASoundAlways) {
    const LoadOptions options{.snapToFrames = true, .frameRateCode = FrameRate_25};
    const BuildContext context{.engine = engine, .media = media, .options = options};
    constexpr Time kOffGrid = 1'234'567;
    constexpr Time kSnapped = 1'200'000;
    for (const EngineClipType type : {TYPE_MASTER_VIDEO, TYPE_AUDIO, TYPE_TEMPLATE, TYPE_VIRTUALCUT}) {
        ENGINE_CLIP_INFO info{};
        info.dwClipType = type;
        // The effect name is what makes a transition count as present. Only the leading one gets
        // it; the trailing one has times but no name.
        PreTransitionOf(info)->FxID = "HOV_PlugIn.dll\\DSP_TR_Fade";
        for (ENGINE_TRANSITION_INFO* transition : {PreTransitionOf(info), PostTransitionOf(info)}) {
            transition->cnsTLBegin = kOffGrid;
            transition->cnsTLEnd = kOffGrid;
        }
        SnapClipTimes(context, info);
        // An audio record has its trailing transition snapped even without a name; the other types
        // keep the odd times there.
        const Time unused = type == TYPE_AUDIO ? kSnapped : kOffGrid;
        EXPECT_EQ(std::tuple(PreTransitionOf(info)->cnsTLBegin, PreTransitionOf(info)->cnsTLEnd),
                  std::tuple(kSnapped, kSnapped))
            << type;
        EXPECT_EQ(std::tuple(PostTransitionOf(info)->cnsTLBegin, PostTransitionOf(info)->cnsTLEnd),
                  std::tuple(unused, unused))
            << type;
    }
}

TEST_F(ProbedRecord, AnEngineWithoutAWayInTakesNoClip) {
    const LoadOptions options;
    BuildContext context{.engine = engine, .media = media, .options = options};
    // Must come before the insertion, which then finds no such interface on the engine and has to
    // return an error.
    standin::Calls().Withhold(IKelvoMovieEdit3::kIid);
    CEngineClipInfo record(context.Records(), TYPE_AUDIO, 0, kSecond);
    EXPECT_EQ(InsertEngineClip(context, record, {}), static_cast<HRESULT>(0x80030057));
    // A failed EXPECT does not leave the test body, so the interface is restored even when the
    // check above fails.
    standin::Calls().Recover();
}

}  // namespace
}  // namespace orvi::test
