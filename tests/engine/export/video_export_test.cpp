#include "base/unicode.h"
#include "engine/export/export_fixture.h"
#include "media/image/image_file.h"
#include "media/image/pictures.h"
#include "platform/file_system.h"
#include "platform/path.h"

namespace orvi::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class VideoExport : public ExportTest {
protected:
    // Puts a single clip of four seconds at the start of the track. Handwritten attribute text has
    // to begin with a space, because it is pasted into the element behind other attributes.
    void LoadClip(int idRef, std::string_view attributes = {}, std::string_view children = {}) {
        Load(TrackXml(kVideoTrack, ClipXml("VIDEO", idRef, 0, 4 * kSecond, attributes, children)));
    }

    // Looks the clip up again on each call, so after another load it gives the new clip. A
    // reference kept from before a load should not be relied on.
    const VideoClipPart& Video() { return InfoAt(0).video; }
    const VideoUserData& UserData() { return *ClipAt(0).UserData<VideoUserData>(); }
};

TEST_F(VideoExport, FileClipFillsItsRecord) {
    LoadClip(kFilm,
             R"( NAME="Beach" MARKID="7" ISMOTIONPIC="1" PANOVISIONMODE="1" PIPPARAMSIZE="3" PIPPARAM="AQID")" +
                 RangeXml("MEDIA", 10, 50) + RangeXml("SCENE", 5, 90));

    EXPECT_EQ(InfoAt(0).dwClipType, TYPE_MASTER_VIDEO);
    EXPECT_EQ(InfoAt(0).bValid, 1U);
    EXPECT_EQ(InfoAt(0).cnsTLEnd, 4 * kSecond);
    EXPECT_EQ(ViewOf(Video().pwszFileName), film);
    EXPECT_THAT(
        (std::vector{Video().cnsInPoint, Video().cnsOutPoint, Video().cnsSceneBegin, Video().cnsSceneEnd}),
        ElementsAre(10, 50, 5, 90));
    // Only the mode is stored in the clip; 100 and 50 are what the two parameters get when the XML
    // leaves them out.
    EXPECT_THAT((std::vector{Video().dwPanoVisionMode, Video().dwPanoParamA, Video().dwPanoParamB}),
                ElementsAre(1, 100, 50));
    EXPECT_THAT(ToBytes(ViewOf(Video().pPipBuffer, Video().dwPipBufferSize)), ElementsAre(1, 2, 3));
    EXPECT_EQ(Video().bMotionPicture, 1U);
    // No aspect is taken from this medium, which -1 stands for. The file name has no suffix
    // either, so the clip names no program.
    EXPECT_EQ(Video().AspectRatioX, -1);
    EXPECT_EQ(Video().dwVRClipIndex, kNoProgram);
    EXPECT_EQ(UserData().dwType, EngineUserDataType::Video);
    EXPECT_EQ(UserData().nMarkId, 7);
    EXPECT_EQ(ReadField(UserData().szAlias), u"Beach");
    EXPECT_THAT(ClipAt(0).items, IsEmpty());
}

TEST_F(VideoExport, StretchModeIsComparedWithCaseAndDefaultsByKind) {
    using enum EngineStretchMode;
    // The lower-case words match no mode, so the film falls back to Stretch and the photo to
    // PreserveAspectRatio. The third row shows that a photo does follow the attribute once its
    // case is right.
    const std::tuple<int, const char*, EngineStretchMode> cases[] = {
        {kFilm, "crop", Stretch},
        {kPhoto, "stretch", PreserveAspectRatio},
        {kPhoto, "STRETCH", Stretch},
        {kFilm, "PRESERVEASPECTRATIO_NOLETTERBOX", PreserveAspectRatioNoLetterbox},
        {kFilm, "CROP", Crop},
        {kFilm, "PANOSTRETCH", PanoStretch},
    };
    for (const auto& [medium, text, mode] : cases) {
        LoadClip(medium, AttributeXml("STRETCHMODE", text));
        EXPECT_EQ(Video().StretchMode, mode) << text;
    }
}

TEST_F(VideoExport, SuffixNamesAProgramOrAStream) {
    const Text recording = host.sandbox.Write("recording.ts");
    // The same kind of suffix is read in two ways: for the .ts recording, 0003 is program 3 and
    // the stream stays 0; for the film, 0002 is stream 2 and there is no program. In both cases
    // the suffix is cut off before the path reaches the engine.
    project.library = VideoObjectXml(0, recording + u"|0003") + VideoObjectXml(1, film + u"|0002");

    LoadClip(0);
    EXPECT_EQ(ViewOf(Video().pwszFileName), recording);
    EXPECT_EQ(ReadField(UserData().szOriginalFileName), recording);
    EXPECT_EQ(std::pair(Video().dwVRClipIndex, Video().dwStreamIndex), std::pair(3U, 0U));

    LoadClip(1);
    EXPECT_EQ(ViewOf(Video().pwszFileName), film);
    EXPECT_EQ(std::pair(Video().dwVRClipIndex, Video().dwStreamIndex), std::pair(kNoProgram, 2U));
}

TEST_F(VideoExport, SceneThatEndsBeforeItBeginsRunsToTheEndOfTheFile) {
    // The length has to be known before the load, since it replaces the scene end. The range -5 to
    // -10 becomes 0 to 77 seconds: the negative start is raised to 0, and the end, lying before
    // the start, gives way to the duration.
    standin::Media().Describe(film, {.duration = 77 * kSecond});
    LoadClip(kFilm, RangeXml("SCENE", -5, -10));
    EXPECT_EQ(std::pair(Video().cnsSceneBegin, Video().cnsSceneEnd), std::pair(Time{0}, 77 * kSecond));
}

TEST_F(VideoExport, ColorObjectGivesAColorClip) {
    project.library += ColorObjectXml(5, 0x336699);
    LoadClip(5, R"( NAME="Sky")");

    EXPECT_EQ(Video().pwszFileName, nullptr);
    EXPECT_EQ(Video().dwColor, 0x336699U);
    EXPECT_EQ(UserData().dwType, EngineUserDataType::Color);
    EXPECT_EQ(ReadField(UserData().szAlias), u"Sky");
    // A colour has no file, so the host must not be asked to find one.
    EXPECT_EQ(host.Count(HostCallback_LocateFile), 0U);
    // It stands in for no medium.
    EXPECT_THAT(ClipAt(0).items, IsEmpty());
}

TEST_F(VideoExport, TheNameOfAColourGoesWithItsClipsAndIsSavedAgain) {
    // Two colours of one value; each clip keeps its own, and only the library stores the names.
    project.library += R"(<COLORSLOT><COLOROBJECT ID="5" COLOR="3368601" NAME="Dawn"/>)"
                       R"(<COLOROBJECT ID="6" COLOR="3368601" NAME="Dusk"/></COLORSLOT>)";
    Load(TrackXml(kVideoTrack, ClipXml("VIDEO", 5, 0, 4 * kSecond, R"( NAME="Sky")") +
                                   ClipXml("VIDEO", 6, 4 * kSecond, 8 * kSecond, R"( NAME="Sea")")));

    // The colour's own name travels in the original file name, while the alias holds the name of
    // the clip. That keeps Dawn and Dusk apart although both have the value 3368601, which is
    // 0x336699.
    EXPECT_EQ(ReadField(UserData().szOriginalFileName), u"Dawn");
    const std::string first = host.SaveText();
    const SavedXml saved(first);
    EXPECT_THAT(saved.Values("LIBRARY/COLORSLOT/COLOROBJECT/@NAME"), ElementsAre("Dawn", "Dusk"));
    // Saving numbers the colours afresh from 0, so the IDs 5 and 6 become 0 and 1 and the clips'
    // references have to follow.
    EXPECT_THAT(saved.Values("TITLE/TIMELINE/TRACK/CLIP/@IDREF"), ElementsAre("0", "1"));
    EXPECT_THAT(saved.Values("TITLE/TIMELINE/TRACK/CLIP/@NAME"), ElementsAre("Sky", "Sea"));
    // The parameter is still written for each clip, but empty, because the name is already in the
    // library.
    EXPECT_THAT(saved.Values("TITLE/TIMELINE/TRACK/CLIP/CLIP_EXTRA_DATA/PARAM[NAME="
                             "ORVI_VIDEO_USERDATA_ORI_FILENAME]/@VALUE"),
                ElementsAre("", ""));
    // Loading the saved text and saving again must give the same text, or a project would drift
    // with each save.
    ASSERT_EQ(host.LoadText(first), S_OK);
    EXPECT_TRUE(host.SaveText() == first) << "the second save differs from the first";
}

TEST_F(VideoExport, MissingOrRefusedMediumLeavesAMarkedBlackClip) {
    const Text gone = host.sandbox.Path("gone.mp4");
    // Media that name no file are missing without a question, and their stand-ins carry what was stored. No
    // fake-image folder is set.
    const Text refusedUri = u"ORVI://FakeImage//..\\x.jpg";
    const Text uri = u"ORVI://FakeImage//ok.png";
    // The file exists in the current folder, so a URI resolved against the unset folder as a
    // relative path would find it. The case for object 8 passes only if that does not happen.
    host.sandbox.Write("ok.png");
    const CurrentFolderScope inSandbox(host.sandbox.Path());
    project.information = R"( PROJECTID="{0000000a-000b-000c-0102-030405060708}")";
    project.library += VideoObjectXml(5, gone) + VideoObjectXml(6, u"") + ImageObjectXml(7, refusedUri) +
                       ImageObjectXml(8, uri);
    // Each row gives the medium, the host's answer, the path kept in the clip and the number of
    // questions. The film's row has the answer 0, which refuses the medium; a clip whose medium is
    // not in the library has no path to keep or to ask about.
    const std::tuple<int, std::uint32_t, Text, std::size_t> cases[] = {
        {5, 1, gone, 1}, {kFilm, 0, film, 1},   {kNotInLibrary, 1, u"", 0},
        {6, 1, u"", 0},  {7, 1, refusedUri, 0}, {8, 1, uri, 0}};
    for (const auto& [medium, answer, path, questions] : cases) {
        SCOPED_TRACE(medium);
        host.Answer(HostCallback_LocateFile, answer);
        LoadClip(medium, R"( NAME="Beach" USERDATATYPE="15")");

        EXPECT_EQ(host.Count(HostCallback_LocateFile), questions);
        EXPECT_EQ(Video().pwszFileName, nullptr);
        EXPECT_EQ(UserData().dwType, EngineUserDataType::Color);
        // The alias is the black colour's value, not the clip's name Beach.
        EXPECT_EQ(ReadField(UserData().szAlias), u"0,0,0");
        EXPECT_EQ(ClipAt(0).Item<std::int32_t>(ClipAttr_MissingMedia), 1);
        EXPECT_EQ(ClipAt(0).Item<Text>(ClipAttr_MissingMediaPath), path);
        EXPECT_EQ(ClipAt(0).Item<std::int32_t>(ClipAttr_OriginalUserDataType), 15);
        // A URI of the folder's form names its project, whether or not its file is found.
        EXPECT_EQ(ReadField(UserData().szQyTemplateId),
                  medium == 8 ? u"0000000A-000B-000C-0102-030405060708" : u"");
    }
}

TEST_F(VideoExport, TheStandInOfAMissingMediumKeepsWhatTheUserSetThroughItsSaves) {
    project.library += VideoObjectXml(5, host.sandbox.Path("gone.mp4"));
    const std::string extraData =
        ExtraDataXml(ParamXml("ORVI_VIDEO_DENOISE_KEYFRAME_COUNT", "1", "UNSIGNED_INT") +
                     ParamXml("ORVI_VIDEO_DENOISE_KEYTIME_0", "20000000", "INT") +
                     ParamXml("VIDEO_DENOISE_STRENGTH_0", "0.750000", "FLOAT") +
                     ParamXml("ORVI_VIDEO_USERDATA_HISTORY_DB", "D:\\media\\film.db") +
                     ParamXml("ORVI_VIDEO_USERDATA_QYTEMPLATEID", "ACFC585C-D304-4702-8161-28C79478DA0D"));
    LoadClip(5, R"( NAME="Harbour")", extraData);
    const std::string first = host.SaveText();
    ASSERT_EQ(host.LoadText(first), S_OK);

    // Has to stop the test on failure, because the next line reads the first key through the
    // pointer.
    ASSERT_EQ(Video().dwDenoiseKeyCount, 1U);
    EXPECT_EQ(Video().pDenoiseKeys[0].fStrength, 0.75F);
    EXPECT_EQ(ReadField(UserData().szHistoryDatabase), u"D:\\media\\film.db");
    EXPECT_EQ(ReadField(UserData().szQyTemplateId), u"ACFC585C-D304-4702-8161-28C79478DA0D");
    EXPECT_TRUE(host.SaveText() == first) << "the second save differs from the first";
}

TEST_F(VideoExport, RelinkedMediumPlaysAndBecomesTheOriginal) {
    project.library = VideoObjectXml(0, host.sandbox.Path("gone.mp4"));
    // The host answers with another path instead of refusing, so the clip takes the film as if it
    // had been stored: no black clip and no missing-media attributes. The original file name moves
    // to the film too, leaving no trace of gone.mp4.
    AnswerMissing(Locate_UsePath, film);
    LoadClip(0, "", ExtraDataXml(""));

    EXPECT_EQ(ViewOf(Video().pwszFileName), film);
    EXPECT_EQ(ReadField(UserData().szOriginalFileName), film);
    EXPECT_THAT(ClipAt(0).items, IsEmpty());
}

TEST_F(VideoExport, FakeImageIsFoundInTheHostsFolderAndNamesItsProject) {
    host->SetFakeImageFolder(host.sandbox.Path("fakes").c_str());
    project.information = R"( PROJECTID="{0000000a-000b-000c-0102-030405060708}")";
    // The part after the URI's prefix is a path inside the folder, and may itself have a subfolder
    // written with a backslash.
    for (const auto& [uri, file] : {std::pair(u"ORVI://FakeImage//card.png", "fakes/card.png"),
                                    std::pair(u"ORVI://FakeImage//sub\\card.png", "fakes/sub/card.png")}) {
        const Text card = host.sandbox.Write(file);
        project.library = ImageObjectXml(0, uri);
        LoadClip(0);

        EXPECT_EQ(ViewOf(Video().pwszFileName), card);
        // The project's ID is taken over without its braces and in upper case.
        EXPECT_EQ(ReadField(UserData().szQyTemplateId), u"0000000A-000B-000C-0102-030405060708");
        EXPECT_EQ(UserData().nTemplateIdType, 0);
    }
}

TEST_F(VideoExport, AspectComesFromTheMediumOnlyWhereTheEngineCannotTellIt) {
    struct Case {
        const char* version;
        std::uint32_t videoSubtype;
        std::uint32_t rotation;
        std::uint32_t applyRotation;
        std::pair<int, int> aspect;
    };
    // Subtype 8 gets its aspect without any rotation. Subtype 20 gets one only in the 0900 rows
    // with applyRotation set and a rotation of 1 or 3, where 16:9 turns into 9:16; a rotation of 2
    // leaves the shape alone. The last row differs from the second by its version only, and gets
    // none.
    const Case cases[] = {
        {"1600", 8, 0, 0, {16, 9}},   {"0900", 20, 1, 1, {9, 16}},  {"0900", 20, 3, 1, {9, 16}},
        {"0900", 20, 2, 1, {-1, -1}}, {"0900", 20, 1, 0, {-1, -1}}, {"1000", 20, 1, 1, {-1, -1}},
    };
    for (const Case& c : cases) {
        project.version = c.version;
        // The description and the rotation switch are set again for each row before the load, as
        // the loader takes the aspect from them.
        standin::Media().Describe(film,
                                  {.types = {MediaKind_Video, 10, c.videoSubtype, 30}, .rotation = c.rotation});
        standin::Media().applyRotation = c.applyRotation;
        LoadClip(kFilm, "", ExtraDataXml(""));
        EXPECT_EQ(std::pair(Video().AspectRatioX, Video().AspectRatioY), c.aspect) << &c - cases;
    }
}

TEST_F(VideoExport, PhotoPlaysItsEarlierCopyOnlyWhileItAsksForCorrections) {
    const Text copy = host.sandbox.Write("photo_Clean.jpg");
    const std::string original = ParamXml("ORVI_VIDEO_USERDATA_ORI_FILENAME", ToUtf8(copy));
    const std::string autoFix = ParamXml("ORVI_VIDEO_USERDATA_AUTO_FIX_FLAG", "2", "INT");
    // The copy is played only if the clip both names it and has the flag. With either one missing,
    // the photo itself is played and the flag is cleared to 0.
    const std::tuple<std::string, Text, std::uint32_t> cases[] = {
        {original + autoFix, copy, 2},
        {original, photo, 0},
        {autoFix, photo, 0},  // There is no working folder to make the copy in.
    };
    for (const auto& [params, played, autoFixFlag] : cases) {
        SCOPED_TRACE(params);
        LoadClip(kPhoto, "", ExtraDataXml(params));
        EXPECT_EQ(ViewOf(Video().pwszFileName), played);
        // The original must be the library's photo in every row, even where the stored parameter
        // names the copy. Otherwise the copy would take the photo's place for good.
        EXPECT_EQ(ReadField(UserData().szOriginalFileName), photo);
        EXPECT_EQ(UserData().dwAutoFixFlag, autoFixFlag);
    }
}

TEST_F(VideoExport, AbsentImageOfALaterTimelineIsTakenFromItsReferenceVideoAndCanBeCorrected) {
    // Writing a file into the folder makes sure that the folder exists; only its path is handed to
    // the host.
    host->SetSlideShowPath(Text(DriveAndFolderOf(host.sandbox.Write("work/keep"))).c_str());
    host->SetFakeImageFolder(host.sandbox.Path("fakes").c_str());
    const Text absent = host.sandbox.Path("fakes/absent.png");
    project.library = ImageObjectXml(0, u"ORVI://FakeImage//absent.png");
    const std::string track =
        TrackXml(kVideoTrack, ClipXml("VIDEO", 0, 0, 10, AttributeXml("REFVIDEOPATH", film), ExtraDataXml("")));
    // The same track is used in both timelines, so any difference between the two clips comes from
    // the timeline they are in.
    project.title = TimelineXml(1, track);
    Load(track);

    const standin::Clip& later = host.engine.ClipAt(0, 0, 1);
    // Copied, because the path is needed again after further loads have replaced this clip.
    const Text frame(ViewOf(later.Info().video.pwszFileName));
    // In the first timeline the clip keeps the path of the absent image, and the reference video
    // is not used.
    EXPECT_EQ(ViewOf(Video().pwszFileName), absent);
    EXPECT_TRUE(IsFile(frame) && HasExtension(frame, u".jpeg"));
    EXPECT_EQ(ReadField(later.UserData<VideoUserData>()->szOriginalFileName), film);

    // With both ways of getting a frame failing, the later timeline falls back to the path of the
    // absent image too.
    standin::Calls().Fail("MediaInfo.GetFrameBitmapByName");
    standin::Calls().Fail("MediaInfo.GetFrameBitmapByValue");
    Load(track);
    EXPECT_EQ(ViewOf(host.engine.ClipAt(0, 0, 1).Info().video.pwszFileName), absent);

    // The extracted frame now serves as an ordinary library image. Because a working folder is
    // set, its corrected copy can be made, and the frame counts as the original.
    project.library = ImageObjectXml(0, frame);
    LoadClip(0, "", ExtraDataXml(ParamXml("ORVI_VIDEO_USERDATA_AUTO_FIX_FLAG", "2", "INT")));
    EXPECT_THAT(ToUtf8(ViewOf(Video().pwszFileName)), testing::HasSubstr("_Clean"));
    EXPECT_EQ(ReadField(UserData().szOriginalFileName), frame);
}

TEST_F(VideoExport, PhotoWithDepthKeysPlaysAStereoCopyOfItsCorrectedImage) {
    ASSERT_TRUE(MakeFolder(host.sandbox.Path("work")));
    host->SetSlideShowPath(host.sandbox.Path("work/").c_str());
    // Gives the photo real pixels, 16 by 16, for the correction and the stereo conversion to work
    // on.
    ASSERT_EQ(SaveBitmapAsJpeg(Quarters({16, 16}), photo), S_OK);
    const std::string depth = ParamXml("ORVI_VIDEO_VQ3D_KEYFRAME_COUNT", "2") +
                              ParamXml("ORVI_VIDEO_VQ3D_SCENE_DEPTH_0", "40") +
                              ParamXml("ORVI_VIDEO_VQ3D_SCENE_DEPTH_1", "70");
    const std::string autoFix = ParamXml("ORVI_VIDEO_USERDATA_AUTO_FIX_FLAG", "2");
    // Loads the photo with the given parameters and returns the path that is played. Each call
    // also checks that the original stays the photo, whichever derived copy is played.
    const auto playedWith = [this](const std::string& params) {
        LoadClip(kPhoto, "", ExtraDataXml(params));
        EXPECT_EQ(ReadField(UserData().szOriginalFileName), photo);
        return ToUtf8(ViewOf(Video().pwszFileName));
    };

    // Without the converter, the clip plays what it would without the keys.
    EXPECT_EQ(playedWith(depth), ToUtf8(photo));
    EXPECT_THAT(playedWith(depth + autoFix), testing::EndsWith("_Clean.jpg"));

    // The converter's classes are registered before the host restarts, and the working folder is
    // set again afterwards, before the next clip is loaded.
    modules.RegisterImageClasses();
    host.Restart();
    host->SetSlideShowPath(host.sandbox.Path("work/").c_str());
    EXPECT_THAT(playedWith(depth + autoFix), testing::EndsWith("_3D.mpo"));
    // The converter gets the depth of the first key, 40, and a _Clean file, which shows that the
    // correction comes before the conversion.
    EXPECT_THAT(
        modules.Calls(kImageClassesModule),
        testing::AllOf(testing::Contains("SetDepth 40"), testing::Contains(testing::HasSubstr("_Clean"))));
    EXPECT_EQ(UserData().dwAutoFixFlag, 2U);
}

TEST_F(VideoExport, UnknownEffectsAreReportedAndTheOthersKeepTheirOrder) {
    modules.MakeEffectUnknown("b");
    modules.MakeEffectUnknown("d");
    LoadClip(kFilm, "", EffectXml("a") + EffectXml("b") + EffectXml("c") + EffectXml("d"));

    // The notices come last effect first, d before b, while the effects that remain keep their
    // stored order, a before c.
    EXPECT_THAT(host.Notices(HostNotice_EffectUnknown), ElementsAre("d", "b"));
    ASSERT_EQ(Video().dwEffectCount, 2U);
    EXPECT_STREQ(Video().pEffects[0].FxID, "a");
    EXPECT_STREQ(Video().pEffects[1].FxID, "c");
}

TEST_F(VideoExport, TransitionThatLeftItsEndOfTheClipIsDropped) {
    // The first transition begins one unit after the clip's start, which is enough to drop it. The
    // second ends exactly at the clip's end of four seconds and stays.
    LoadClip(kFilm, "", TransitionXml("PRE", 1, kSecond) + TransitionXml("POST", 3 * kSecond, 4 * kSecond));
    // The dropped transition is never created, so the engine sees a single call.
    EXPECT_EQ(standin::Calls().Count("Track.CreateTransition"), 1U);
    EXPECT_EQ(Video().PreTransition.FxID, nullptr);
    EXPECT_STREQ(Video().PostTransition.FxID, "plugin\\Fade");
}

TEST_F(VideoExport, EngineSeesOneClipInOrder) {
    host.Answer(HostCallback_LocateFile, 0);
    LoadClip(kFilm, "",
             ExtraDataXml(ParamXml("ORVI_VIDEO_USERDATA_SPEED", "2", "FLOAT")) +
                 TransitionXml("PRE", 0, kSecond) +
                 ElementXml("EXTEND_PROPERTY", R"(ID="2" NAME="LensCorrection")"));

    // The names given are prefixes, so Attributes.Set covers several calls. The clip's record is
    // set after its attributes, transition and components, and the clip is inserted last, so the
    // engine gets it complete.
    EXPECT_THAT(
        CallNames({"Attributes.Set", "Track.Create", "TimeWarp.AddKey", "InsertClip"}),
        ElementsAre("Attributes.SetInt32", "Attributes.SetString", "Attributes.SetInt32",
                    "Track.CreateTransition", "Attributes.SetComponent", "TimeWarp.AddKey", "TimeWarp.AddKey",
                    "Attributes.SetComponent", "Attributes.SetClipInfo", "InsertClip"));
}

TEST_F(VideoExport, ColorGradingNeedsItsFlagAndItsFile) {
    host->SetColorGradingModule(ModuleStandins::ColorGradingModulePath().c_str());
    const Text grading = host.sandbox.Write("look.kwt");
    // The last row names the sandbox folder, which exists but is not a file, so existence alone
    // does not bring grading.
    const std::tuple<Text, const char*, bool> cases[] = {
        {grading, "1", true}, {grading, "0", false}, {host.sandbox.Path(), "1", false}};
    for (const auto& [path, apply, graded] : cases) {
        LoadClip(kFilm, "",
                 ExtraDataXml(ParamXml("ORVI_VIDEO_USERDATA_KWTPRJ_PATH", ToUtf8(path)) +
                              ParamXml("ORVI_VIDEO_USERDATA_KWT_APPLY", apply, "INT")));
        EXPECT_EQ(Video().pColorGradingClip != nullptr, graded) << ToUtf8(path) << apply;
    }
}

}  // namespace
}  // namespace orvi::test
