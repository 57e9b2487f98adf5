// Whole timelines, and the clips that have no medium of their own.
#include "base/guid.h"
#include "base/unicode.h"
#include "engine/export/export_fixture.h"
#include "support/group_links.h"

namespace orvi::test {
namespace {

using standin::VolumeKey;
using testing::ElementsAre;
using testing::IsEmpty;

using TimelineExport = ExportTest;

// Each track is finished before the next is added: its state, its volume if one is stored, and
// then its clips. The calls address the track by its index, so it has to exist first.
TEST_F(TimelineExport, TracksAndClipsKeepTheirOrder) {
    project.timeline = R"( VBufLen="5" VCacheFilePath="video" ABufLen="5" ACacheFilePath="audio")";
    Load(TrackXml(kVideoTrack, ClipXml("VIDEO", kFilm, 0, 10) + ClipXml("TEMPLATE", 0, 10, 20),
                  R"( TRACKVALID="0")") +
         TrackXml(kAudioTrack, "", R"( TRACKVALID="1" FGAIN="0.25")") +
         TrackXml(kEffectTrack, ClipXml("EFFECT", 0, 5, 15, "", EffectXml("blur")), R"( TRACKVALID="1")"));

    // Both clips of the first track are inserted at position 0. The last one goes in first and is
    // pushed back by the one before it, which leaves them in the stored order.
    EXPECT_THAT(
        standin::Calls().Lines({"SetVideoCache", "SetAudioCache", "AddTrack", "SetTrack", "InsertClip"}),
        ElementsAre(R"(SetVideoCacheFilePath("video", -1))", R"(SetAudioCacheFilePath("audio", -1))",
                    "AddTrack(1, -1)", "SetTrackState(0, 0)", "InsertClip(0, 0)", "InsertClip(0, 0)",
                    "AddTrack(2, -1)", "SetTrackState(1, 1)", "SetTrackVolume(1, 0.25)", "AddTrack(3, -1)",
                    "SetTrackState(2, 1)", "InsertClip(2, 0)"));
    EXPECT_THAT(StartsOf(0), ElementsAre(0, 10));
    EXPECT_STREQ(InfoAt(2).effect.FxID, "blur");
}

TEST_F(TimelineExport, EffectClipWithoutAKnownEffectIsLeftOutAlone) {
    modules.MakeEffectUnknown("rare");
    // Three effect clips: one that is known, one without any effect and one whose effect the
    // engine does not have.
    Load(TrackXml(kEffectTrack, ClipXml("EFFECT", 0, 0, 10, "", EffectXml("blur")) +
                                    ClipXml("EFFECT", 0, 10, 20) +
                                    ClipXml("EFFECT", 0, 20, 30, "", EffectXml("rare"))) +
         TrackXml(kVideoTrack, ClipXml("VIDEO", kFilm, 5, 10)));

    EXPECT_THAT(StartsOf(0), ElementsAre(0));
    // The track behind them is built as usual.
    EXPECT_THAT(StartsOf(1), ElementsAre(5));
    // Only the unknown effect has a name to report; the clip that has none raises no notice of
    // this kind.
    EXPECT_THAT(host.Notices(HostNotice_EffectUnknown), ElementsAre("rare"));
}

TEST_F(TimelineExport, ClipsThatNothingCouldPlayAreReportedWhereTheyStood) {
    const std::string tracks =
        TrackXml(kVideoTrack, ClipXml("VIDEO", kFilm, 0, 10)) +
        TrackXml(kEffectTrack, ClipXml("EFFECT", 0, 2 * kSecond, 3 * kSecond) +
                                   ClipXml("EFFECT", 0, 4 * kSecond, 5 * kSecond, "", EffectXml("blur"))) +
        TrackXml(kAudioTrack, ClipXml("AUDIO", kSong, 0, kSecond) +
                                  ClipXml("AUDIO", kNotInLibrary, 6 * kSecond, 7 * kSecond));
    // The same tracks serve as a second timeline, so each clip that is left out is reported twice,
    // with its timeline's number.
    project.title = TimelineXml(1, tracks);
    Load(tracks);

    // The clip that stays is now the first on its track, yet the report below still gives the time
    // at which the lost one stood.
    EXPECT_THAT(StartsOf(1), ElementsAre(4 * kSecond));
    EXPECT_THAT(StartsOf(2), ElementsAre(0));
    // Every clip goes in at the front, so the last goes first.
    EXPECT_THAT(DescribeRejectedClips(host.reports),
                ElementsAre("not built: timeline 0, track 1, 2 s", "not built: timeline 0, track 2, 6 s",
                            "not built: timeline 1, track 1, 2 s", "not built: timeline 1, track 2, 6 s"));
}

TEST_F(TimelineExport, OnlyTemplatesMayLieBeyondAHundredHoursAndTheHostHearsOfTheOthers) {
    // The empty audio track gives the video track the index 1, so a track number that was never
    // filled in would show. The limit applies to the end: exactly 100 hours still goes in, and one
    // unit more does not, except for the template.
    Load(TrackXml(kAudioTrack) + TrackXml(kVideoTrack, ClipXml("VIDEO", kFilm, 1, kHundredHours) +
                                                           ClipXml("VIDEO", kFilm, 2, kHundredHours + 1) +
                                                           ClipXml("VIRTUALCUT", 0, 3, kHundredHours + 1) +
                                                           ClipXml("TEMPLATE", 0, 4, kHundredHours + 1)));
    EXPECT_THAT(StartsOf(1), ElementsAre(1, 4));
    std::vector<std::tuple<std::uint32_t, std::uint32_t, Time>> rejected;
    // The reports are reduced to tuples so that a failure prints readable values.
    for (const RejectedClip& clip : host.reports.rejectedClips) {
        rejected.emplace_back(clip.dwReason, clip.dwTrack, clip.cnsStart);
    }
    // Every clip goes in at the front, so the last goes first.
    EXPECT_THAT(rejected, ElementsAre(std::tuple(RejectedClip_NotBuilt, 1U, 3),
                                      std::tuple(RejectedClip_NotBuilt, 1U, 2)));
}

TEST_F(TimelineExport, ClipsLeftOutBehindATrackThatIsNotReadAreReportedOnTheTrackThatTheProjectStores) {
    // The second track has a type that is not read, so the tracks behind it move up by one in the
    // engine. Each of the tracks 1 to 4 has one clip that cannot be built, for a different reason
    // on each: its track, its length, a missing effect and a missing medium.
    Load(TrackXml(kVideoTrack, ClipXml("VIDEO", kFilm, 0, 10)) +
         ElementXml("TRACK", R"(TYPE="4")", ClipXml("VIDEO", kFilm, kSecond, 2 * kSecond)) +
         TrackXml(kVideoTrack, ClipXml("VIDEO", kFilm, 3 * kSecond, kHundredHours + 1)) +
         TrackXml(kEffectTrack, ClipXml("EFFECT", 0, 4 * kSecond, 5 * kSecond)) +
         TrackXml(kAudioTrack, ClipXml("AUDIO", kNotInLibrary, 6 * kSecond, 7 * kSecond)));

    // The numbers are those of the project: the overlong clip is on track 1 in the engine but is
    // reported on track 2. The clip of the track that was not read is reported after the others.
    EXPECT_THAT(DescribeRejectedClips(host.reports),
                ElementsAre("not built: timeline 0, track 2, 3 s", "not built: timeline 0, track 3, 4 s",
                            "not built: timeline 0, track 4, 6 s", "not built: timeline 0, track 1, 1 s"));
    // What is built stays as it was: the tracks that were read, one after the other.
    EXPECT_EQ(host.engine.timelines.at(0).tracks.size(), 4U);
    // The first track stands before the gap and keeps its clip.
    EXPECT_THAT(StartsOf(0), ElementsAre(0));
}

TEST_F(TimelineExport, ClipThatCannotReachTheEngineIsReportedWhereItStoodUnlessThereIsNoWayIn) {
    // The empty track in front and the start at 7 keep the expected numbers from being zero by
    // chance.
    const std::string tracks = TrackXml(kVideoTrack) + TrackXml(kVideoTrack, ClipXml("VIDEO", kFilm, 7, 10));
    // These are three steps on the way in: inserting the clip, attaching its record and creating
    // an object. Each failure costs the clip but not the load, since Load() asserts S_OK.
    for (const char* failing : {"InsertClip", "Attributes.SetClipInfo", "Class.CreateInstance"}) {
        standin::Calls().Fail(failing);
        Load(tracks);
        EXPECT_THAT(StartsOf(1), IsEmpty()) << failing;
        // One report for each lost clip, however early the step that failed.
        ASSERT_EQ(host.reports.rejectedClips.size(), 1U) << failing;
        const RejectedClip& clip = host.reports.rejectedClips[0];
        EXPECT_EQ(std::tuple(clip.dwReason, clip.dwTimeline, clip.dwTrack, clip.dwReserved, clip.cnsStart),
                  std::tuple(RejectedClip_EngineRefused, 0U, 1U, 0U, 7))
            << failing;
        // Has to come before the next pass, or two calls would fail together and the pass would
        // not show which one was handled.
        standin::Calls().Recover();
    }

    // Without this interface no clip at all can be inserted. That is not the fault of a single
    // clip, so none is reported.
    standin::Calls().Withhold(IKelvoMovieEdit3::kIid);
    Load(tracks);
    EXPECT_THAT(StartsOf(1), IsEmpty());
    EXPECT_EQ(host.Count(HostCallback_ClipRejected), 0U);
}

TEST_F(TimelineExport, SkipAllKeepsEveryClipAndAbortBuildsNone) {
    // Neither path is written to, so both media are missing and each would be worth a question.
    project.library =
        VideoObjectXml(0, host.sandbox.Path("a.mp4")) + VideoObjectXml(1, host.sandbox.Path("b.mp4"));
    const std::string track = TrackXml(kVideoTrack, ClipXml("VIDEO", 0, 0, 10) + ClipXml("VIDEO", 1, 10, 20));

    AnswerMissing(Locate_SkipAll);
    Load(track);
    // The first answer holds for the rest of the load: two media are missing, and the host is
    // asked once.
    EXPECT_EQ(host.Count(HostCallback_MediaMissing), 1U);
    // Although only one question was asked, each clip is marked with its own path.
    EXPECT_EQ(ClipAt(0, 0).Item<Text>(ClipAttr_MissingMediaPath), host.sandbox.Path("a.mp4"));
    EXPECT_EQ(ClipAt(0, 1).Item<Text>(ClipAttr_MissingMediaPath), host.sandbox.Path("b.mp4"));

    AnswerMissing(Locate_Abort);
    // Load() asserts S_OK here too, so a load that the host breaks off counts as a success, only
    // with nothing built.
    Load(track);
    EXPECT_THAT(CallNames({"AddTrack", "InsertClip"}), IsEmpty());
}

TEST_F(TimelineExport, TemplateFillsItsRecord) {
    // The clip has no media range, so its out point comes from its length. The two buffers are
    // stored as base64, each with its size in an attribute beside it.
    Load(
        TrackXml(kVideoTrack, ClipXml("TEMPLATE", 0, 0, 100,
                                      R"( ASPECTRATIO_X="4" ASPECTRATIO_Y="3" USERDATATYPE="21" PIPPARAMSIZE="1"
                                           PIPPARAM="CQ==" SCRIPTBUFFERSIZE="3" SCRIPTBUFFER="AQID")",
                                      ExtraDataXml("") + EffectXml("glow") + TransitionXml("POST", 90, 100))));

    const TemplateClipPart& part = InfoAt(0).templ;
    EXPECT_EQ(std::tuple(part.AspectRatioX, part.AspectRatioY, part.cnsOutPoint), std::tuple(4, 3, 100));
    // The view is as long as the size in the record, so this checks the pointer and the size
    // together.
    EXPECT_THAT(ToBytes(ViewOf(part.pScriptBuffer, part.dwScriptBufferSize)), ElementsAre(1, 2, 3));
    EXPECT_THAT(ToBytes(ViewOf(part.pPipBuffer, part.dwPipBufferSize)), ElementsAre(9));
    EXPECT_EQ(part.dwEffectCount, 1U);
    EXPECT_STREQ(part.PostTransition.FxID, "plugin\\Fade");
    // The kind of user data follows from USERDATATYPE; for this value it is the record of a title.
    EXPECT_EQ(InfoAt(0).dwUserDataSize, sizeof(TitleUserData));
}

// A module can be found by its signature or by its path. The clip stays in either case: if nothing
// installed matches, it is built as a master video clip and the host gets a notice.
TEST_F(TimelineExport, PlugInTemplateOnlyEverNamesAnInstalledModule) {
    constexpr GUID kSignature = MakeGuid("11111111-2222-3333-4444-555555555555");
    const Text installed = modules.InstallTemplatePlugIn("titles/a.dll", kSignature);
    // This file exists but is not installed, so its existence alone must not be enough.
    const Text foreign = host.sandbox.Write("foreign.dll");
    const auto signedAs = [](const GUID& signature) {
        return ExtraDataXml(
            ParamXml("ORVI_3RDPARTY_TEMPLATE_USERDATA_SIGNATURE", ToUtf8(GuidToText(signature))));
    };
    // In the first row the signature finds the installed module although the path names the
    // foreign file. The second finds it by the path alone.
    const std::tuple<Text, std::string, bool> cases[] = {
        {foreign, signedAs(kSignature), true},
        {installed, "", true},
        {foreign, "", false},
        {installed, signedAs(GUID{}), false},
    };
    for (const auto& [module, extraData, found] : cases) {
        SCOPED_TRACE(ToUtf8(module) + extraData);
        Load(TrackXml(kVideoTrack,
                      ClipXml("3rdTEMPLATE", 0, 10, 20, AttributeXml("MODLENAME", module), extraData)));

        EXPECT_EQ(host.Notices(HostNotice_TemplatePlugInMissing).size(), found ? 0U : 1U);
        // Checked for all rows, found or not: the clip keeps its place on the timeline.
        EXPECT_EQ(InfoAt(0).cnsTLEnd, 20);
        ASSERT_EQ(InfoAt(0).dwClipType, found ? TYPE_3RDPARTY_TEMPLATE : TYPE_MASTER_VIDEO);
        if (found) {
            // Compared with the installed path even where the project stored the foreign one, so
            // the engine is never handed the stored name unchecked.
            EXPECT_EQ(ViewOf(InfoAt(0).templ.pwszModuleName), installed);
        } else {
            // The clip that stands in carries this alias in its user data.
            EXPECT_EQ(ReadField(ClipAt(0).UserData<VideoUserData>()->szAlias), u"0,0,0");
        }
    }
}

TEST_F(TimelineExport, VirtualCutFindsItsVolumeBehindOtherEffects) {
    modules.MakeEffectUnknown("rare");
    // Object 5 refers to timeline 1, which the title then provides.
    project.library += VirtualCutObjectXml(5, 1);
    project.title = TimelineXml(1, "");
    // The volume effect stands third, behind one that is known and one that is not, so a search
    // that looked only at the first effect or stopped at the unknown one would miss it.
    Load(TrackXml(kAudioTrack, ClipXml("VIRTUALCUT", 5, 0, 1000, R"( FGAIN="0.5")",
                                       EffectXml("glow") + EffectXml("rare") +
                                           VolumeEffectXml(LinearXml(0, "0.5") + LinearXml(10, "1")) +
                                           TransitionXml("PRE", 0, 100))));

    const VirtualCutClipPart& cut = InfoAt(0).virtualCut;
    EXPECT_EQ(std::tuple(cut.dwRefTimeline, cut.fGain), std::tuple(1U, 0.5F));
    EXPECT_STREQ(cut.PreTransition.FxID, "KELVO_AudTr_LinearFade");
    // Of three effects one remains: the unknown one is left out, and the volume effect is turned
    // into volume keys instead of being passed on.
    ASSERT_EQ(cut.dwEffectCount, 1U);
    EXPECT_STREQ(cut.pEffects[0].FxID, "glow");
    // The stored keys lie at 0 and 10; the last is moved to the end of the clip at 1000.
    EXPECT_THAT(ClipAt(0).volumeKeys, ElementsAre(VolumeKey{0, 0.5}, VolumeKey{1000, 1}));
    // Here the unknown effect is dropped silently, while on an effect clip it is reported.
    EXPECT_THAT(host.Notices(HostNotice_EffectUnknown), IsEmpty());
}

TEST_F(TimelineExport, TimelineWithoutTracksStillGetsIts3DTemplate) {
    const auto load = [this](const std::string& files) -> const ENGINE_3DTEMPLATE_INFO& {
        const std::string keys = ElementXml("KeFrame", R"(KEYFRAME_TIME="3" KEYFRAME_DURATION="4")");
        Load(ElementXml(
            "_3DTEMPLATE", "",
            ElementXml("CLIP", R"(FILENAME="scene" PRERENDERFILENAME="pre" STOP="9" DATASIZE="3" DATA="AQID")",
                       ElementXml("BACKGROUNDVIDEO", "", files) + ElementXml("EX_KEYFRAMES", "", keys))));
        // Goes to the first timeline directly, because there is no track to go through.
        return host.engine.timelines[0].template3D->Info();
    };
    const std::string file = ElementXml("FILE", R"(NAME="back" MEDIASTOP="8")");

    const ENGINE_3DTEMPLATE_INFO& info = load(file);
    EXPECT_EQ(ReadField(info.szFileName), u"scene");
    EXPECT_EQ(ViewOf(info.pwszPreRenderFile), u"pre");
    // An attribute that is not stored gives a null pointer.
    EXPECT_EQ(info.pwszPreRenderMaskFile, nullptr);
    EXPECT_EQ(ViewOf(info.pwszBackgroundFile), u"back");
    EXPECT_EQ(std::tuple(info.cnsStop, info.cnsBackgroundMediaStop, info.dwDataSize), std::tuple(9, 8, 3U));
    // Asserted, because the next line reads through pKeyFrames.
    ASSERT_EQ(info.dwKeyFrameCount, 1U);
    EXPECT_EQ(std::tuple(info.pKeyFrames->cnsTime, info.pKeyFrames->cnsDuration), std::tuple(3, 4));

    // The record has room for one background file; with two of them stored none is taken.
    EXPECT_EQ(load(file + file).pwszBackgroundFile, nullptr);
}

TEST_F(TimelineExport, RelationListFollowsTheClipsThatTheFirstTimelineLeftOut) {
    const std::string played = ClipXml("AUDIO", kSong, 10, 20);
    const std::string dropped = ClipXml("AUDIO", kNotInLibrary, 0, 10);
    // The links name a clip by track and position, here the second clip of each of two tracks.
    // This timeline drops clips as well, in other places, so counting them by mistake would change
    // the positions.
    project.title = TimelineXml(1, TrackXml(kAudioTrack, played + dropped) + TrackXml(kAudioTrack, dropped)) +
                    GroupLinkInfoXml({{{0, 1}, {1, 1}}});

    // On track 0 the clip in front is dropped, so position 1 becomes 0. On track 1 nothing is
    // dropped, and 1 stays 1.
    Load(TrackXml(kAudioTrack, dropped + played) + TrackXml(kAudioTrack, played + played));
    EXPECT_THAT(LinkedPositions(host.reports), ElementsAre("0", "1"));

    // The drop above is forgotten, and a clip that stays out for another reason counts as well.
    Load(TrackXml(kAudioTrack, played + played) +
         TrackXml(kAudioTrack, ClipXml("AUDIO", kSong, 0, kHundredHours + 1) + played));
    // Now it is the other way round: track 0 keeps both clips, and on track 1 the overlong clip in
    // front is gone.
    EXPECT_THAT(LinkedPositions(host.reports), ElementsAre("1", "0"));
}

// The expected figures are the points done out of the clips read and one more. A plain clip gives
// 1 of 2, or 50. A template scores twice and gives 2 of 2. The collage has a second clip inside
// it, which makes 2 of 3, cut down to 66. An effect clip is read but scores nothing. An audio clip
// without its medium still counts, although it is not built.
TEST_F(TimelineExport, ProgressCountsTemplatesTwiceAndEffectClipsNotAtAll) {
    const std::string source = ElementXml("PARAMS", R"(NAME="Source")", ClipXml("VIDEO", kFilm, 0, 10));
    const std::string collage = ElementXml("EXTEND_PROPERTY", R"(ID="4")", source);
    const std::tuple<EngineTrackType, std::string, std::uint32_t> cases[] = {
        {kVideoTrack, ClipXml("VIDEO", kFilm, 0, 10), 50},
        {kVideoTrack, ClipXml("VIDEO", kFilm, 0, 10, "", collage), 66},
        {kVideoTrack, ClipXml("VIRTUALCUT", 0, 0, 10), 50},
        {kVideoTrack, ClipXml("TEMPLATE", 0, 0, 10), 100},
        {kVideoTrack, ClipXml("3rdTEMPLATE", 0, 0, 10), 100},
        {kAudioTrack, ClipXml("AUDIO", kNotInLibrary, 0, 10), 50},
        {kAudioTrack, ClipXml("SMARTSOUND", 0, 0, 10), 50},
        {kEffectTrack, ClipXml("EFFECT", 0, 0, 10, "", EffectXml("blur")), 0},
    };
    // The whole is the clips read and this point, which is replayed after the build.
    project.title = ElementXml("CHAPTER", "", ElementXml("ENTRYPOINT", R"(START="0")"));
    for (const auto& [track, clip, expected] : cases) {
        // Starts at 1, which no row expects, so a callback that is never called fails the test
        // even in the row with 0.
        std::uint32_t percent = 1;
        // Reads the progress in the middle of the load, when the point is replayed. The handler
        // refers to this pass's `percent` and is replaced in the next pass before another load
        // runs.
        host.On(HostCallback_ChapterPoint, [&](void*, void*) { return host->GetLoadProgress(&percent); });
        Load(TrackXml(track, clip));
        EXPECT_EQ(percent, expected) << clip;
    }
}

TEST_F(TimelineExport, MissingMediaAreNotMarkedInTheFirstWholeLoadAfterAConvert) {
    project.library =
        VideoObjectXml(0, host.sandbox.Path("gone.mp4")) + AudioObjectXml(1, host.sandbox.Path("gone.mp3"));
    const std::string tracks =
        TrackXml(kVideoTrack, ClipXml("VIDEO", 0, 0, 10)) + TrackXml(kAudioTrack, ClipXml("AUDIO", 1, 0, 10));
    // Counts the items on the video clip and on the audio clip after a whole load.
    const auto itemsAfterLoad = [&] {
        Load(tracks);
        return std::pair(ClipAt(0).items.size(), ClipAt(1).items.size());
    };
    // A marked video clip carries three items and a marked audio clip two.
    const std::pair<std::size_t, std::size_t> marked{3, 2};
    const std::pair<std::size_t, std::size_t> unmarked{0, 0};

    // Both conversions leave something behind that suppresses the marks once. An empty project is
    // enough to set it off.
    for (const auto convert : {&CORVIMgr::ReloadProjectFromXml, &CORVIMgr::FixUpProjectXml}) {
        ASSERT_EQ(host.Convert(convert, ProjectXml{}).result, S_OK);
        // A load into a timeline is not a whole load and must not use up the suppression; the next
        // line shows that it is still there.
        ASSERT_EQ(host.LoadTextToTimeline(project, 0), S_OK);
        EXPECT_EQ(itemsAfterLoad(), unmarked);
        // The same load again: the suppression lasted for one whole load only.
        EXPECT_EQ(itemsAfterLoad(), marked);
    }
    // This conversion has no such effect, so the first whole load after it already marks the
    // clips.
    ASSERT_EQ(host.Convert(&CORVIMgr::RelocateProjectXml, ProjectXml{}).result, S_OK);
    EXPECT_EQ(itemsAfterLoad(), marked);
}

}  // namespace
}  // namespace orvi::test
