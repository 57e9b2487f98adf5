/*
 * Converts small projects and checks what becomes of the files they name: rewritten to a base
 * folder, handed to the host for packing, cleared when they no longer exist, or rebuilt. Each test
 * sets up a TestHost with folders and callback answers, builds a project from XML pieces, runs one
 * of the manager's conversions or loads it, and reads the resulting XML by path. The host also
 * records its callbacks, so many tests check which questions were asked as well as the result.
 * Callbacks and folders have to be set before the conversion starts.
 */
#include <gmock/gmock.h>

#include "media/clip_pieces.h"
#include "media/image/image_file.h"
#include "media/image/pictures.h"
#include "platform/file_system.h"

namespace orvi::test {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

const std::string kClip = kFirstClip;
// Matches two values, since a mask transition stores its file twice. Tests read it with Values and
// expect both to change together.
const std::string kMaskValues = kClip + "/TRANSITION/PARAM[4]/LINEAR/@VALUE";

/// The relink questions and the folders between them, as "CODE text".
std::vector<std::string> Packing(const TestHost& host) {
    std::vector<std::string> lines;
    for (const HostCall& call : host.reports.calls) {
        // Other callbacks are left out, so a test can compare the whole sequence without depending
        // on them.
        if (call.code == HostCallback_CollectFolder || call.code == HostCallback_RelinkFile ||
            call.code == HostCallback_RelinkMediaFile) {
            // A folder announcement without a name becomes the bare code, "18", and one with a
            // name "18 sub".
            lines.push_back(std::to_string(call.code) + (call.text.empty() ? "" : " " + call.text));
        }
    }
    return lines;
}

// Takes the children before the attributes, the reverse of ClipXml. An idRef without a library
// object, such as 77, gives a clip without a medium.
std::string VideoClipXml(int idRef, std::string_view children = {}, std::string_view attributes = {}) {
    return ClipXml("VIDEO", idRef, 0, kSecond, attributes, children);
}

// An empty path is allowed: the entry then exists and a conversion can fill it in.
std::string NamingOriginal(TextView path) {
    return ExtraDataXml(PathParamXml(kOriginalFile, path));
}

TEST(Relocation, MovesLibraryAndClipsToTheBaseFolder) {
    TestHost host;
    host->SetBaseFolder(u"D:\\prj\\");
    // The paths cover both rules. A full path gives up its folder, so "E:\luts\warm.cube" becomes
    // "D:\prj\warm.cube"; a relative one is appended whole, so "edits\a.db" becomes
    // "D:\prj\edits\a.db".
    const std::string children =
        ExtraDataXml(PathParamXml(kOriginalFile, u"E:\\old\\a.mp4") +
                     PathParamXml(kHistoryFile, u"edits\\a.db")) +
        R"(<ATTRIBUTES><LutPath TYPE="STRING" VALUE="E:\luts\warm.cube"/></ATTRIBUTES>)" +
        MaskTransitionXml(u"masks\\star.png");
    const ProjectXml project{
        .library = VideoObjectXml(0, u"E:\\old\\a.mp4", R"(PACKSUBFOLDER="sub")") +
                   VideoObjectXml(1, u"E:\\old\\b.mp4") + ImageObjectXml(2, u"ORVI://FakeImage//f.png") +
                   AudioObjectXml(3, u"AUDIO_DUMMY"),
        // The walk meets the clip without a medium first.
        .tracks =
            TrackXml(kVideoTrack, VideoClipXml(0, children, R"(REFVIDEOPATH="ref.mp4")") + VideoClipXml(77))};

    const SavedXml saved = host.Convert(project).Xml();

    EXPECT_THAT(saved.Values("LIBRARY/VIDEOSLOT/VIDEOOBJECT/@SRC"),
                ElementsAre("D:\\prj\\sub\\a.mp4", "D:\\prj\\b.mp4"));
    EXPECT_THAT(saved.Values("LIBRARY/VIDEOSLOT/VIDEOOBJECT/@MUTE"), ElementsAre("TRUE", "FALSE"));
    EXPECT_EQ(saved.Value("LIBRARY/IMAGESLOT/IMAGEOBJECT/@SRC"), "ORVI://FakeImage//f.png");
    EXPECT_EQ(saved.Value("LIBRARY/AUDIOSLOT/AUDIOOBJECT/@SRC"), "AUDIO_DUMMY");
    // The clip names the same file as its library object, so it has to follow that object into
    // "sub" instead of landing directly in the base folder.
    EXPECT_EQ(saved.Value(ValueOf(kClip, kOriginalFile)), "D:\\prj\\sub\\a.mp4");
    EXPECT_EQ(saved.Value(ValueOf(kClip, kHistoryFile)), "D:\\prj\\edits\\a.db");
    EXPECT_EQ(saved.Value(kClip + "/@REFVIDEOPATH"), "D:\\prj\\ref.mp4");
    EXPECT_EQ(saved.Value(kClip + "/ATTRIBUTES/LutPath/@VALUE"), "D:\\prj\\warm.cube");
    EXPECT_THAT(saved.Values(kMaskValues), ElementsAre("D:\\prj\\masks\\star.png", "D:\\prj\\masks\\star.png"));
}

TEST(Relocation, AFakeImageStaysWhereItIsAlsoWhenItsUriNamesNoFileOfTheFolder) {
    for (const bool pack : {false, true}) {
        // One URI has a subfolder and the other leads out of the fake-image folder. Neither may be
        // rewritten, with or without packing.
        for (const TextView uri : {u"ORVI://FakeImage//sub\\f.png", u"ORVI://FakeImage//..\\f.png"}) {
            // A new host for each case, because its call counts would otherwise add up over the
            // loop.
            TestHost host;
            host->SetBaseFolder(u"D:\\prj\\");
            const ProjectXml project{.library = ImageObjectXml(0, uri),
                                     .tracks = TrackXml(kVideoTrack, VideoClipXml(0))};
            const SavedXml saved = host.Convert(project, pack).Xml();
            EXPECT_EQ(saved.Value("LIBRARY/IMAGESLOT/IMAGEOBJECT/@SRC"), ToUtf8(uri)) << pack;
            EXPECT_EQ(host.Count(HostCallback_RelinkFile) + host.Count(HostCallback_RelinkMediaFile), 0U)
                << pack << ToUtf8(uri);
        }
    }
}

TEST(Relocation, AFullPathIsNeverAppendedToTheBaseFolder) {
    TestHost host;
    host.sandbox.Write("moved/a.mp4");
    const Text reference = host.sandbox.Write("moved/ref.mp4");
    const Text model = host.sandbox.Write("moved/scene.fbx");
    // Lies outside the base folder but exists, so the fix-up has to leave its path alone.
    const Text history = host.sandbox.Write("stays/a.db");
    host->SetBaseFolder(host.sandbox.Path("moved/").c_str());
    const std::string clip =
        VideoClipXml(0, ExtraDataXml(PathParamXml(kHistoryFile, history)), R"(REFVIDEOPATH="E:\old\ref.mp4")");
    const std::string scene =
        R"(<_3DTEMPLATE><CLIP FILENAME="/old/scene.fbx" PRERENDERFILENAME="E:\old\gone.mp4"/></_3DTEMPLATE>)";
    const ProjectXml project{.library = VideoObjectXml(0, u"/old/a.mp4"),
                             .tracks = TrackXml(kVideoTrack, clip) + scene};

    const SavedXml saved = host.Convert(&CORVIMgr::FixUpProjectXml, project).Xml();

    EXPECT_EQ(saved.Value(kClip + "/@REFVIDEOPATH"), ToUtf8(reference));
    EXPECT_EQ(saved.Value(ValueOf(kClip, kHistoryFile)), ToUtf8(history));
    EXPECT_EQ(saved.Value("TITLE/TIMELINE/_3DTEMPLATE/CLIP/@FILENAME"), ToUtf8(model));
    // No gone.mp4 exists in the base folder, so the old path stays as it was. Appending it would
    // have produced a path with two roots.
    EXPECT_EQ(saved.Value("TITLE/TIMELINE/_3DTEMPLATE/CLIP/@PRERENDERFILENAME"), "E:\\old\\gone.mp4");
}

TEST(Relocation, AnObjectWithoutAFileDoesNotBecomeTheBaseFolder) {
    TestHost host;
    // Joining this folder with an empty name would give "/new/", a folder in the place of a file.
    // The empty source has to survive both with and without packing.
    host->SetBaseFolder(u"/new/");
    const ProjectXml project{.library = AudioObjectXml(0, u"")};
    for (const bool pack : {false, true}) {
        const SavedXml saved = host.Convert(project, pack).Xml();
        EXPECT_EQ(saved.Count("LIBRARY/AUDIOSLOT/AUDIOOBJECT"), 1U);
        EXPECT_EQ(saved.Value("LIBRARY/AUDIOSLOT/AUDIOOBJECT/@SRC"), "");
    }
    // The host was used for both passes, so this also covers the one that packs: an object without
    // a file raises no question.
    EXPECT_EQ(host.Count(HostCallback_RelinkMediaFile), 0U);
}

TEST(Relocation, FindsASubFolderThatWasStoredWithTheCollectFolder) {
    TestHost host;
    const Text film = host.sandbox.Write("moved/set/trip/a.mp4");
    host->SetBaseFolder(host.sandbox.Path("moved/").c_str());
    // The stored subfolder begins with the collect folder of another place. The file is found only
    // if the leading "/old/pack" is dropped and "set/trip" is looked up below the base folder.
    const ProjectXml project{.library = VideoObjectXml(0, u"a.mp4", R"(PACKSUBFOLDER="/old/pack/set/trip")")};
    EXPECT_EQ(
        host.Convert(&CORVIMgr::FixUpProjectXml, project).Xml().Value("LIBRARY/VIDEOSLOT/VIDEOOBJECT/@SRC"),
        ToUtf8(film));
}

/// A photo whose prepared copy did not move along with the project.
class MovedPhoto : public testing::Test {
protected:
    void SetUp() override {
        modules.RegisterImageClasses();
        ASSERT_TRUE(MakeFolder(host.sandbox.Path("work")));
        // The photo lies directly in the base folder, where the library's "/old/a.jpg" can be
        // found again. Its prepared copies are expected in "work".
        ASSERT_EQ(SaveBitmapAsJpeg(Quarters({16, 16}), host.sandbox.Path("a.jpg")), S_OK);
        host->SetBaseFolder(host.sandbox.Path().c_str());
        host->SetSlideShowPath(host.sandbox.Path("work/").c_str());
    }

    /// The clip's original file after a relocation, with `settings` among its user data.
    std::string Relocate(const std::string& settings) {
        // Leaves only the module calls of this relocation in the journal.
        modules.ClearJournal();
        // No file of this name exists, so the relocation cannot simply point to it and has to work
        // from the photo and the settings.
        const std::string userData = ExtraDataXml(PathParamXml(kOriginalFile, u"gone_Clean.jpg") + settings);
        const ProjectXml project{.library = ImageObjectXml(0, u"/old/a.jpg"),
                                 .tracks = TrackXml(kVideoTrack, VideoClipXml(0, userData))};
        return host.Convert(&CORVIMgr::RelocateProjectXml, project).Xml().Value(ValueOf(kClip, kOriginalFile));
    }

    TestHost host;
    // Built from the host's sandbox, so it has to be declared after the host.
    ModuleStandins modules{host.sandbox};
};

TEST_F(MovedPhoto, IsPreparedAgain) {
    // The stored setting decides which copy is made: flag 1 settles for the photo itself, flag 2
    // yields a "_Clean" file, the mode a preview.jpg, and a keyframe count a stereo ".mpo".
    const std::pair<std::string, std::string> cases[] = {
        {ParamXml("ORVI_VIDEO_USERDATA_AUTO_FIX_FLAG", "1"), "/a.jpg"},
        {ParamXml("ORVI_VIDEO_USERDATA_AUTO_FIX_FLAG", "2"), "/work/.*_Clean.*jpg"},
        {ParamXml("VIDEO_PRISMWARDEN_MODE_0", "3"), "/work/preview.jpg"},
        {ParamXml("ORVI_VIDEO_VQ3D_KEYFRAME_COUNT", "1"), "/work/.*_3D.mpo"},
    };
    for (const auto& [setting, expected] : cases) {
        const std::string prepared = Relocate(setting);
        // The pattern is tied to the end only, since the path begins with the sandbox's own
        // folder.
        EXPECT_THAT(prepared, testing::ContainsRegex(expected + "$"));
        EXPECT_TRUE(std::filesystem::exists(prepared)) << prepared;
    }
}

TEST_F(MovedPhoto, TakesTheStoredStrengthFocusAndDepthToItsNewCopy) {
    const std::string enhanced =
        Relocate(ParamXml("VIDEO_PRISMWARDEN_MODE_0", "3") + ParamXml("VIDEO_PRISMWARDEN_STRENGTH_0", "0.5") +
                 ParamXml("ORVI_VIDEO_USERDATA_ZEPHI_FOCUS_LEV", "4"));
    EXPECT_THAT(enhanced, testing::EndsWith("/work/preview.jpg"));
    // The setting names differ from the calls they lead to: strength 0.5 arrives as SetLevel 127
    // and focus level 4 as SetStrength 4. Other calls may surround them. This has to be checked
    // before the next Relocate, which clears the journal.
    EXPECT_THAT(modules.Calls(kQuistelModule), testing::IsSupersetOf({"SetLevel 127", "SetStrength 4"}));

    const std::string stereo = Relocate(ParamXml("ORVI_VIDEO_VQ3D_KEYFRAME_COUNT", "1") +
                                        ParamXml("ORVI_VIDEO_VQ3D_SCENE_DEPTH_0", "7"));
    EXPECT_THAT(stereo, testing::EndsWith(".mpo"));
    EXPECT_THAT(modules.Calls(kImageClassesModule), testing::Contains("SetDepth 7"));
}

TEST_F(MovedPhoto, AFakeImageUriThatNamesNoFileIsAMissingMediumThatNothingOpens) {
    // Taken as a path relative to the current folder, each URI would name the photo: the one leads out of the
    // fake-image folder, the other has no folder to lead into.
    ASSERT_TRUE(MakeFolderWithParents(host.sandbox.Path("ORVI:/FakeImage")));
    const CurrentFolderScope inSandbox(host.sandbox.Path());
    // Makes sure that the trap works. On POSIX systems repeated slashes count as one, so the URI
    // enters ORVI:/FakeImage, climbs two folders and reaches a.jpg in the sandbox. Were it no file
    // here, the test would pass without proving anything.
    ASSERT_TRUE(IsFile(u"ORVI://FakeImage//../../a.jpg"));
    // The second case has no fake-image folder. Its bare name "a.jpg" would then match the photo
    // in the current folder.
    const std::pair<Text, Text> cases[] = {{u"ORVI://FakeImage//../../a.jpg", host.sandbox.Path("fakes")},
                                           {u"ORVI://FakeImage//a.jpg", u""}};
    for (const auto& [uri, folder] : cases) {
        SCOPED_TRACE(ToUtf8(uri));
        // The host serves both cases, so the calls of the first are dropped before the second.
        host.reports = {};
        host->SetFakeImageFolder(folder.c_str());
        const std::string userData = ExtraDataXml(PathParamXml(kOriginalFile, u"gone_Clean.jpg") +
                                                  ParamXml("ORVI_VIDEO_USERDATA_AUTO_FIX_FLAG", "2"));
        const ProjectXml project{.library = ImageObjectXml(0, uri),
                                 .tracks = TrackXml(kVideoTrack, VideoClipXml(0, userData))};
        // Recording starts before the load, so that an open during loading, saving or relocating
        // is noticed.
        standin::Calls().Record();

        ASSERT_EQ(host.LoadText(project), S_OK);
        const standin::Clip& clip = host.engine.ClipAt(0, 0);
        // The engine gets no file name at all; the clip is marked as missing and carries the URI
        // itself as the missing path.
        EXPECT_EQ(clip.Info().video.pwszFileName, nullptr);
        EXPECT_EQ(clip.Item<std::int32_t>(ClipAttr_MissingMedia), 1);
        EXPECT_EQ(clip.Item<Text>(ClipAttr_MissingMediaPath), uri);
        host.Save();
        const SavedXml relocated = host.Convert(&CORVIMgr::RelocateProjectXml, project).Xml();

        EXPECT_EQ(relocated.Value("LIBRARY/IMAGESLOT/IMAGEOBJECT/@SRC"), ToUtf8(uri));
        // Without a photo there is nothing to prepare a copy from, so the stored name stays
        // although no such file exists.
        EXPECT_EQ(relocated.Value(ValueOf(kClip, kOriginalFile)), "gone_Clean.jpg");
        EXPECT_THAT(standin::Calls().Lines({"MediaInfo.Open"}), IsEmpty());
        EXPECT_TRUE(std::filesystem::is_empty(ToUtf8(host.sandbox.Path("work"))));
        // Although the medium is missing, the host is neither asked to locate it nor told about
        // it.
        EXPECT_EQ(host.Count(HostCallback_LocateFile) + host.Count(HostCallback_MediaMissing), 0U);
    }
}

TEST(Packing, AnnouncesFoldersAndKeepsTheTitleOfARecording) {
    TestHost host;
    // Accepts a file without setting a relinked path; the manager then stores the bare file name.
    host.Answer(HostCallback_RelinkFile, 1);
    // Declines one sound and accepts every other medium.
    host.On(HostCallback_RelinkMediaFile,
            [](void* path, void*) { return TextView(static_cast<char16_t*>(path)) != u"/m/declined.mp3"; });
    // Its original file is empty, so what the saved clip names must come from packing.
    const std::string clip = VideoClipXml(0, NamingOriginal(u""));
    const ProjectXml project{
        .library = VideoObjectXml(0, u"/m/tv.ts|0002", R"(PACKSUBFOLDER="sub")") +
                   AudioObjectXml(1, u"/m/declined.mp3"),
        .tracks = TrackXml(kVideoTrack, clip + clip) + TrackXml(kAudioTrack, ClipXml("AUDIO", 1, 0, kSecond))};

    const SavedXml saved = host.Convert(project, true).Xml();

    // Three clips ask first, with code 9, then the two library objects, with 15. A folder is
    // announced before its file and taken back with a bare "18" afterwards. The questions name the
    // recording without "|0002", because the host deals with whole files; the title returns in the
    // saved names below.
    EXPECT_THAT(Packing(host), testing::ElementsAreArray({"18", "18 sub", "9 /m/tv.ts", "18",  //
                                                          "18", "18 sub", "9 /m/tv.ts", "18",  //
                                                          "18", "9 /m/declined.mp3", "18",     //
                                                          "18 sub", "15 /m/tv.ts", "18",       //
                                                          "15 /m/declined.mp3", "18"}));
    EXPECT_THAT(saved.Values(ValueOf("TITLE/TIMELINE/TRACK[0]/CLIP", kOriginalFile)),
                ElementsAre("tv.ts|0002", "tv.ts|0002"));
    EXPECT_EQ(saved.Value("LIBRARY/VIDEOSLOT/VIDEOOBJECT/@NAME"), "tv.ts|0002");
    EXPECT_EQ(saved.Value("LIBRARY/VIDEOSLOT/VIDEOOBJECT/@MUTE"), "TRUE");
    // The declined sound is dropped from the library, not saved with a path that leads out of the
    // package.
    EXPECT_EQ(saved.Count("LIBRARY/AUDIOSLOT/AUDIOOBJECT"), 0U);
}

TEST(Packing, ASoundWithoutItsMediumDoesNotHideTheFilesBeforeIt) {
    TestHost host;
    host.Answer(HostCallback_RelinkFile, 1);
    host.Answer(HostCallback_RelinkMediaFile, 1);
    // Clip 7 has no library object. It comes second, so the file of the first clip must already
    // have been noted and has to be asked for regardless.
    const ProjectXml project{.library = AudioObjectXml(1, u"/m/kept.mp3"),
                             .tracks = TrackXml(kAudioTrack, ClipXml("AUDIO", 1, 0, kSecond) +
                                                                 ClipXml("AUDIO", 7, kSecond, 2 * kSecond))};

    ASSERT_EQ(host.Convert(project, true).result, S_OK);

    EXPECT_THAT(Packing(host), testing::Contains("9 /m/kept.mp3"));
}

TEST(Packing, HandsOverTheWholeLibraryOnRequest) {
    TestHost host;
    // The host answers through the pointer: setting the flag to 1 asks for library objects that no
    // clip uses. The assignment also yields the return value 1.
    host.On(HostCallback_CollectAllFiles,
            [](void* wanted, void*) { return *static_cast<std::uint32_t*>(wanted) = 1; });
    // Sets a path in answer to one question. The media question that follows is accepted without a
    // path, and "stray.mp4" must not be taken for its answer.
    host.On(HostCallback_RelinkFile, [&](void*, void*) { return host->SetRelinkedPath(u"stray.mp4") == S_OK; });
    host.Answer(HostCallback_RelinkMediaFile, 1);
    const ProjectXml project{.library = ImageObjectXml(0, u"/m/a.jpg") + AudioObjectXml(1, u"/m/b.mp3") +
                                        VideoObjectXml(2, u"/m/c.mp4")};

    const SavedXml saved = host.Convert(project, true).Xml();

    // The questions do not follow the order of the library text, which begins with the image: the
    // video comes first and the image last.
    EXPECT_THAT(host.TextsOf(HostCallback_RelinkFile), ElementsAre("/m/c.mp4", "/m/b.mp3", "/m/a.jpg"));
    EXPECT_EQ(saved.Value("LIBRARY/VIDEOSLOT/VIDEOOBJECT/@SRC"), "c.mp4");
}

TEST(Packing, HandsOverNoFakeImageWhileThereIsNoFakeImageFolder) {
    TestHost host;
    host.On(HostCallback_CollectAllFiles,
            [](void* wanted, void*) { return *static_cast<std::uint32_t*>(wanted) = 1; });
    host.Answer(HostCallback_RelinkFile, 1);
    host.Answer(HostCallback_RelinkMediaFile, 1);
    // Both files lie in the current folder under the names at the end of the URIs. Code that
    // reduced a URI to its bare name would find them and hand them over.
    host.sandbox.Write("ok.png");
    host.sandbox.Write("ok.mp3");
    const CurrentFolderScope inSandbox(host.sandbox.Path());
    const ProjectXml project{.library = ImageObjectXml(0, u"ORVI://FakeImage//ok.png") +
                                        AudioObjectXml(1, u"ORVI://FakeImage//ok.mp3") +
                                        VideoObjectXml(2, u"/m/c.mp4"),
                             .tracks = TrackXml(kAudioTrack, ClipXml("AUDIO", 1, 0, kSecond))};

    const SavedXml saved = host.Convert(project, true).Xml();

    // The clip that uses the fake sound raises no question either; only the real video is offered,
    // once with each code.
    EXPECT_THAT(host.TextsOf(HostCallback_RelinkFile), ElementsAre("/m/c.mp4"));
    EXPECT_THAT(host.TextsOf(HostCallback_RelinkMediaFile), ElementsAre("/m/c.mp4"));
    EXPECT_EQ(saved.Value("LIBRARY/IMAGESLOT/IMAGEOBJECT/@SRC"), "ORVI://FakeImage//ok.png");
    EXPECT_EQ(saved.Value("LIBRARY/AUDIOSLOT/AUDIOOBJECT/@SRC"), "ORVI://FakeImage//ok.mp3");
}

TEST(Packing, AFakeImageOfAPackageNamesNoFileOfItWhileThereIsNoFakeImageFolder) {
    TestHost host;
    host->SetBaseFolder(host.sandbox.Path("pkg/").c_str());
    const Text uri = u"ORVI://FakeImage//ok.mp4";
    // PACKPROJECT marks the project as a package, whose media are looked up in the base folder.
    // The fake image must be exempt from that, so its missing path is the URI and not a file in
    // "pkg/".
    const ProjectXml project{.information = R"(PACKPROJECT="TRUE")",
                             .library = VideoObjectXml(0, uri),
                             .tracks = TrackXml(kVideoTrack, ClipXml("VIDEO", 0, 0, kSecond))};

    ASSERT_EQ(host.LoadText(project), S_OK);

    EXPECT_EQ(host.engine.ClipAt(0, 0).Item<Text>(ClipAttr_MissingMediaPath), uri);
    EXPECT_EQ(host.Count(HostCallback_LocateFile) + host.Count(HostCallback_MediaMissing), 0U);
}

TEST(Packing, KeepsTheFilesWithoutACallback) {
    TestHost host;
    // Without a callback nobody can accept or decline a file. The clip keeps its full path, while
    // the library source is still cut down to the file name.
    host->SetCallback(nullptr, nullptr);
    const ProjectXml project{.library = VideoObjectXml(0, u"/m/a.mp4"),
                             .tracks = TrackXml(kVideoTrack, VideoClipXml(0, NamingOriginal(u"/m/a.mp4")))};
    const SavedXml saved = host.Convert(project, true).Xml();
    EXPECT_EQ(saved.Value(ValueOf(kClip, kOriginalFile)), "/m/a.mp4");
    EXPECT_EQ(saved.Value("LIBRARY/VIDEOSLOT/VIDEOOBJECT/@SRC"), "a.mp4");
}

TEST(Validation, ClearsWhatNoLongerHolds) {
    for (const bool relinked : {false, true}) {
        TestHost host;
        const Text film = host.sandbox.Write("a.mp4");
        const Text original = host.sandbox.Write("a.raw");
        // The answer is the same film in both cases. It replaces the medium only when the library
        // names another file, so the second pass is the one that relinks.
        AnswerWith(host, HostCallback_MediaSource, Locate_UsePath, film);
        const std::string params = ParamXml("VIDEO_SRCSTEREOTYPE", "2", "INT") +
                                   PathParamXml(kHistoryFile, u"/gone/a.db") +
                                   PathParamXml("ORVI_VIDEO_USERDATA_SWTORI_FILE", original);
        const ProjectXml project{.library = VideoObjectXml(0, relinked ? u"/gone/a.mp4" : film),
                                 .tracks = TrackXml(kVideoTrack, VideoClipXml(0, ExtraDataXml(params)))};

        const SavedXml saved = host.Convert(&CORVIMgr::ReloadProjectFromXml, project).Xml();

        // The stored stereo type described the previous medium. It is reset to 0 when another file
        // takes its place and kept at 2 when the file is unchanged.
        EXPECT_EQ(saved.Value(ValueOf(kClip, "VIDEO_SRCSTEREOTYPE")), relinked ? "0" : "2");
        EXPECT_EQ(host.CallsOf(HostCallback_TrackFixDone).at(0).number, relinked ? 0 : 1);
        // This file does not exist, so its entry is emptied in both cases, while the entry below
        // names an existing file and stays.
        EXPECT_EQ(saved.Value(ValueOf(kClip, kHistoryFile)), "");
        EXPECT_EQ(saved.Value(ValueOf(kClip, "ORVI_VIDEO_USERDATA_SWTORI_FILE")), ToUtf8(original));
    }
}

// The clip refers to an object of a library that is empty. Transitions are therefore checked even
// on a clip without a medium.
SavedXml Reload(TestHost& host, const std::string& transition) {
    const ProjectXml project{.tracks = TrackXml(kVideoTrack, VideoClipXml(0, transition))};
    return host.Convert(&CORVIMgr::ReloadProjectFromXml, project).Xml();
}

TEST(Masks, APresetBecomesACustomTransitionWithTheHostsFile) {
    TestHost host;
    const Text mask = host.sandbox.Write("star.png");
    // The path goes back through the text pointer. The call returns 0, because the string just
    // assigned is not empty.
    host.On(HostCallback_MaskFile,
            [&](void* text, void*) { return (*static_cast<Text*>(text) = mask).empty(); });

    const SavedXml saved = Reload(host, TransitionXml("hov_plugin_virtualalpha\\Star"));

    // The host is given only the part after the backslash of the preset's identifier.
    EXPECT_THAT(host.TextsOf(HostCallback_MaskFile), ElementsAre("Star"));
    EXPECT_EQ(saved.Value(kClip + "/TRANSITION/@GUID"), kCustomMask);
    EXPECT_THAT(saved.Values(kMaskValues), ElementsAre(ToUtf8(mask), ToUtf8(mask)));
}

TEST(Masks, ACustomTransitionWithoutOneLosesItsIdentifier) {
    TestHost host;
    // A custom mask that names no file loses its identifier, whereas the transition in the next
    // line, which is no mask, keeps its own.
    EXPECT_EQ(Reload(host, TransitionXml(kCustomMask)).Value(kClip + "/TRANSITION/@GUID"), "");
    EXPECT_EQ(Reload(host, TransitionXml("Other\\Fade")).Value(kClip + "/TRANSITION/@GUID"), "Other\\Fade");
}

TEST(Masks, TheHostIsAskedUntilItNamesAFileThatExists) {
    TestHost host;
    const Text mask = host.sandbox.Write("star.png");
    host.On(HostCallback_LocateFile, [&](void*, void*) {
        // The count includes the question being answered. The first gets no answer, the second a
        // file that does not exist, and the third the real mask, which ends the questions.
        const std::size_t question = host.Count(HostCallback_LocateFile);
        if (question > 1) {
            host->AnswerLocateRequest(Locate_UsePath, question == 2 ? u"/gone/too.png" : mask.c_str());
        }
        return 1U;
    });

    EXPECT_THAT(Reload(host, MaskTransitionXml(u"/gone/star.png")).Values(kMaskValues),
                ElementsAre(ToUtf8(mask), ToUtf8(mask)));
    // Each question repeats the path from the project, not the wrong answer given in between. Both
    // stored values name the same file, so three questions settle the two of them.
    EXPECT_THAT(host.TextsOf(HostCallback_LocateFile),
                testing::AllOf(testing::SizeIs(3), Each("/gone/star.png")));
    EXPECT_EQ(host.reports.fileQueries[0].types, (MediaTypes{2, 2, 0, 2}));
}

TEST(Masks, AnAnswerWithAnUnknownActionIsNoAnswer) {
    TestHost host;
    const Text mask = host.sandbox.Write("star.png");
    host.On(HostCallback_LocateFile, [&](void*, void*) {
        const bool isFirst = host.Count(HostCallback_LocateFile) == 1;
        // The first answer names an existing file but carries an action one past Locate_Abort. The
        // path must not be used on its own, so the host is asked a second time.
        host->AnswerLocateRequest(isFirst ? Locate_Abort + 1 : Locate_UsePath, mask.c_str());
        return 1U;
    });

    EXPECT_THAT(Reload(host, MaskTransitionXml(u"/gone/star.png")).Values(kMaskValues),
                ElementsAre(ToUtf8(mask), ToUtf8(mask)));
    EXPECT_EQ(host.Count(HostCallback_LocateFile), 2U);
}

TEST(Masks, GivingUpEndsTheQuestions) {
    for (const LocateAction action : {Locate_Skip, Locate_SkipAll, Locate_Abort}) {
        TestHost host;
        AnswerWith(host, HostCallback_LocateFile, action);
        EXPECT_THAT(Reload(host, MaskTransitionXml(u"/gone/star.png")).Values(kMaskValues),
                    ElementsAre("", ""));
        // One question is enough, although the missing file is stored twice: the refusal holds for
        // the second value too.
        EXPECT_EQ(host.Count(HostCallback_LocateFile), 1U);
        // After giving up, the host is still asked once for a substitute mask, with an empty name.
        // It offers none here, so both values end up empty.
        EXPECT_THAT(host.TextsOf(HostCallback_MaskFile), ElementsAre(""));
    }
}

TEST(Masks, PackingHandsOverTheMasksOfEveryKindOfClipAtBothEnds) {
    TestHost host;
    host.On(HostCallback_RelinkFile, [&](void*, void*) {
        // The path in question is the last one recorded. Cutting off "/m" turns "/m/cut.png" into
        // "/cut.png", and the answer becomes "packed/cut.png".
        const std::string path = host.TextsOf(HostCallback_RelinkFile).back();
        return host->SetRelinkedPath(FromUtf8("packed" + path.substr(2)).c_str()) == S_OK ? 1U : 0U;
    });
    const std::string postMask = [] {
        std::string transition = MaskTransitionXml(u"/m/out.png");
        const std::string pre = "PRETRANSITION";
        // Turns the transition at the start of a clip into one at its end. The word has to occur
        // in the XML, since replace throws when find returns npos.
        return transition.replace(transition.find(pre), pre.size(), "POSTTRANSITION");
    }();
    // One clip is a virtual cut, whose own timeline is empty, and the other refers to no library
    // object. Their masks have to be packed all the same.
    const ProjectXml project{
        .library = VirtualCutObjectXml(0, 1),
        .tracks = TrackXml(
            kVideoTrack,
            ClipXml("VIRTUALCUT", 0, 0, kSecond, {}, MaskTransitionXml(u"/m/cut.png")) +
                VideoClipXml(7, postMask, AttributeXml("START", kSecond) + AttributeXml("STOP", 2 * kSecond))),
        .title = TimelineXml(1, TrackXml(kVideoTrack))};

    const SavedXml saved = host.Convert(project, true).Xml();

    // Each mask is stored twice but handed over once. The order of the two questions is left open.
    EXPECT_THAT(host.TextsOf(HostCallback_RelinkFile), UnorderedElementsAre("/m/cut.png", "/m/out.png"));
    EXPECT_THAT(saved.Values(kMaskValues), ElementsAre("packed/cut.png", "packed/cut.png"));
    EXPECT_THAT(saved.Values("TITLE/TIMELINE/TRACK[0]/CLIP[1]/TRANSITION/PARAM[4]/LINEAR/@VALUE"),
                ElementsAre("packed/out.png", "packed/out.png"));
}

TEST(CacheFiles, AreRebuiltWhenOneIsMissingAndThereIsAnEngine) {
    TestHost host;
    // The engine's answer to a rebuild: a new video cache and no audio cache.
    host.engine.rebuiltCachePaths = {u"/cache/new.video", u""};
    const Text video = host.sandbox.Write("old.video");
    // Only named, not written, so that one of the two cache files is missing.
    const Text audio = host.sandbox.Path("old.audio");
    const ProjectXml project{.timeline = R"(VBufLen="250" ABufLen="250")" +
                                         AttributeXml("VCacheFilePath", video) +
                                         AttributeXml("ACacheFilePath", audio)};
    // Each call starts again from the same project text, so an earlier result does not affect the
    // next.
    const auto relocate = [&] { return host.Convert(&CORVIMgr::RelocateProjectXml, project).Xml(); };

    // One missing file renews both: the existing video cache is replaced too, and the empty audio
    // path removes the attribute instead of storing an empty one.
    const SavedXml rebuilt = relocate();
    EXPECT_EQ(rebuilt.Value("TITLE/TIMELINE/@VCacheFilePath"), "/cache/new.video");
    EXPECT_EQ(rebuilt.Value("TITLE/TIMELINE/@VBufLen"), "16");
    EXPECT_THAT(rebuilt.Values("TITLE/TIMELINE/@ACacheFilePath"), IsEmpty());

    // Without an engine nothing can be rebuilt, so the path stays although its file is missing.
    host->SetEngine(nullptr);
    EXPECT_EQ(relocate().Value("TITLE/TIMELINE/@ACacheFilePath"), ToUtf8(audio));

    host->SetEngine(&host.engine);
    // Written only now, because the two steps above need it to be missing. With both files present
    // the engine is back but has nothing to rebuild, and the old path stays.
    host.sandbox.Write("old.audio");
    EXPECT_EQ(relocate().Value("TITLE/TIMELINE/@VCacheFilePath"), ToUtf8(video));
}

}  // namespace
}  // namespace orvi::test
