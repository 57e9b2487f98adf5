/*
 * Follows the media of a project from its XML, through the questions put to the host, to the clips
 * and the library that result. Loading a project runs one check, which asks about media in a fixed
 * order; converting a project's XML runs another, which looks for files beside the project before
 * it asks. TestHost answers the questions and keeps them in reports, so a test sets its answers
 * first, loads or converts, and then reads the callback codes, the engine's clips or the saved
 * XML. Further tests show that a medium skipped in a conversion stays missing, without new
 * questions, in a later load, pack or relocation.
 */
#include <algorithm>
#include <iterator>

#include <gmock/gmock.h>

#include "media/clip_pieces.h"
#include "orvi/engine/user_data.h"
#include "platform/file_system.h"

namespace orvi::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kSubFolderXml[] = R"(<SUBFOLDERSLOT><SUBFOLDEROBJECT ID="9" NAME="Holiday"/></SUBFOLDERSLOT>)";

// Keeps the five codes of the media check, in order, and drops the other callbacks of a load, so
// that a test can compare whole sequences.
std::vector<HostCallbackCode> CheckCodes(const TestHost& host) {
    std::vector<HostCallbackCode> codes = host.Codes();
    std::erase_if(codes, [](HostCallbackCode code) {
        return code != HostCallback_MediaSource && code != HostCallback_ConfirmMedia &&
               code != HostCallback_MediaMissing && code != HostCallback_ExtraMedia &&
               code != HostCallback_MediaCheckDone;
    });
    return codes;
}

/// Empty for a clip that has become a colour clip.
Text FileOfClip(TestHost& host, std::size_t track = 0, std::size_t clip = 0) {
    return Text(ViewOf(host.engine.ClipAt(track, clip).Info().video.pwszFileName));
}

// A library with one video, ID 0, and a track with one clip of one second that refers to it;
// whatever happens to the medium shows in FileOfClip.
ProjectXml OneVideo(const Text& path) {
    return {.library = VideoObjectXml(0, path),
            .tracks = TrackXml(kVideoTrack, ClipXml("VIDEO", 0, 0, kSecond))};
}

TEST(MediaCheck, ReportsVideosImagesAudiosAndSubFoldersInThisOrder) {
    TestHost host;
    const Text film = host.sandbox.Write("film.mp4");
    const Text photo = host.sandbox.Write("photo.jpg");
    const Text song = host.sandbox.Write("song.mp3");
    const std::string video = ElementXml(
        "VIDEOOBJECT",
        AttributeXml("ID", 2) + AttributeXml("SRC", film) + R"( NAME="Film" MUTE="FALSE" STEREOMODE="3")",
        R"(<SUBFOLDER><SUBFOLDERNAME>Holiday</SUBFOLDERNAME></SUBFOLDER><SCENE NAME="Beach" START="5" STOP="7" PRECUT="TRUE"/>)");

    // The library lists audio first, but the reports have to come by kind. The fake image and
    // AUDIO_DUMMY name no file, and nothing is asked about them.
    ASSERT_EQ(host.LoadText(ProjectXml{.library = AudioObjectXml(0, song) + ImageObjectXml(1, photo) +
                                                  ImageObjectXml(3, u"ORVI://FakeImage//frame.png") +
                                                  AudioObjectXml(4, u"AUDIO_DUMMY", R"(MUTE="TRUE")") +
                                                  ElementXml("VIDEOSLOT", "", video) + kSubFolderXml}),
              S_OK);

    EXPECT_THAT(CheckCodes(host),
                ElementsAre(HostCallback_MediaSource, HostCallback_ConfirmMedia, HostCallback_MediaSource,
                            HostCallback_ConfirmMedia, HostCallback_MediaSource, HostCallback_ConfirmMedia,
                            HostCallback_ExtraMedia, HostCallback_MediaCheckDone));
    EXPECT_THAT(host.TextsOf(HostCallback_MediaSource), ElementsAre(ToUtf8(film), ToUtf8(photo), ToUtf8(song)));
    EXPECT_THAT(host.TextsOf(HostCallback_ExtraMedia), ElementsAre("Holiday"));
    // The type comes from probing the file, not from the XML, which gives none.
    EXPECT_EQ(host.CallsOf(HostCallback_ConfirmMedia)[0].number, standin::Medium().types.dwVideoSubtype);

    const std::vector<ReportedMedium>& media = host.reports.media;
    // Three media plus the subfolder make four, in the order in which they were reported.
    ASSERT_EQ(media.size(), 4U);
    EXPECT_EQ(media[1].entry.dwType, MediaEntry_Image);
    EXPECT_EQ(media[2].entry.dwType, MediaEntry_Audio);
    EXPECT_EQ(media[0].entry.types, standin::Medium().types);
    EXPECT_EQ(media[0].entry.dwStereoMode, 3U);
    EXPECT_EQ(ReadField(media[0].entry.szDisplayName), u"Film");
    EXPECT_EQ(ReadField(media[0].names.at(0).szName), u"Holiday");
    EXPECT_EQ(ReadField(media[0].scenes.at(0).szName), u"Beach");
    EXPECT_EQ(media[0].scenes.at(0).cnsStop, 7);
}

TEST(MediaCheck, ProbesAKnownMediumOnlyWhenTheHostAsksForIt) {
    // The answer doubles as the expected count. The XML already holds all three subtypes, so with
    // 0 the file is not opened, and with 1 it is opened, closed and confirmed once.
    for (const std::uint32_t answer : {0U, 1U}) {
        TestHost host;
        host.Answer(HostCallback_MediaSource, answer);
        standin::Calls().Record();
        ASSERT_EQ(host.LoadText(ProjectXml{
                      .library = VideoObjectXml(0, host.sandbox.Write("a.mp4"),
                                                R"(MEDIASUBTYPE="1" VIDEOSUBTYPE="2" AUDIOSUBTYPE="3")")}),
                  S_OK);
        EXPECT_EQ(standin::Calls().Count("MediaInfo.Open"), answer);
        EXPECT_EQ(standin::Calls().Count("MediaInfo.Close"), answer);
        EXPECT_EQ(host.Count(HostCallback_ConfirmMedia), answer);
    }
}

TEST(MediaCheck, ProbesOneTitleOfARecording) {
    const std::pair<Text, bool> cases[] = {{u"|0002", true}, {u"|0003", false}};
    for (const auto& [suffix, playable] : cases) {
        TestHost host;
        const Text recording = host.sandbox.Write("tv.ts");
        // The recording has two titles, so |0002 names the last and |0003 none. The suffix selects
        // the title and is not part of the clip's file name.
        standin::Media().Describe(recording, {.titles = {{}, {}}});
        ASSERT_EQ(host.LoadText(OneVideo(recording + suffix)), S_OK);
        EXPECT_EQ(FileOfClip(host), playable ? recording : u"");
        EXPECT_EQ(ReadField(host.reports.media.at(0).entry.szDisplayName),
                  playable ? u"tv.ts(2)" : u"tv.ts(3)");
    }
}

TEST(MediaCheck, AMediumThatTheHostRefusesIsNotUsed) {
    TestHost host;
    // The file exists and can be probed, yet the answer 0 turns its clip into a colour clip.
    host.Answer(HostCallback_ConfirmMedia, 0);
    ASSERT_EQ(host.LoadText(OneVideo(host.sandbox.Write("a.mp4"))), S_OK);
    EXPECT_EQ(FileOfClip(host), u"");
}

TEST(MediaCheck, ARelinkedMediumIsUsedOnlyWhenItsFileExists) {
    for (const bool exists : {true, false}) {
        TestHost host;
        const Text found = exists ? host.sandbox.Write("new/a.mp4") : host.sandbox.Path("new/a.mp4");
        AnswerWith(host, HostCallback_MediaMissing, Locate_UsePath, found);
        ASSERT_EQ(host.LoadText(OneVideo(host.sandbox.Path("a.mp4"))), S_OK);
        // No MediaSource or ConfirmMedia follows the question, whether or not the new path exists.
        EXPECT_THAT(CheckCodes(host), ElementsAre(HostCallback_MediaMissing, HostCallback_MediaCheckDone));
        EXPECT_EQ(FileOfClip(host), exists ? found : u"");
    }
}

TEST(MediaCheck, AFileThatTheHostBringsBackIsUsed) {
    TestHost host;
    const Text song = host.sandbox.Path("song.mp3");
    // The handler creates the file at the path that was asked for and returns true without
    // AnswerLocateRequest, so the check has to look at the old path again after the call.
    host.On(HostCallback_MediaMissing, [&](void*, void*) { return host.sandbox.Write("song.mp3") == song; });
    ASSERT_EQ(host.LoadText(ProjectXml{.library = AudioObjectXml(0, song),
                                       .tracks = TrackXml(kAudioTrack, ClipXml("AUDIO", 0, 0, kSecond))}),
              S_OK);
    EXPECT_EQ(ViewOf(host.engine.ClipAt(0, 0).Info().audio.pwszFileName), song);
}

TEST(MediaCheck, SkipSkipAllAndAbortEndTheQuestions) {
    // Two media are missing and asked about. Skip is answered for each, SkipAll stops the
    // questions but lets the check run to its end, and Abort ends it at once, without ExtraMedia
    // or MediaCheckDone. The load succeeds in all three cases.
    const std::pair<LocateAction, std::vector<HostCallbackCode>> cases[] = {
        {Locate_Skip,
         {HostCallback_MediaMissing, HostCallback_MediaMissing, HostCallback_ExtraMedia,
          HostCallback_MediaCheckDone}},
        {Locate_SkipAll, {HostCallback_MediaMissing, HostCallback_ExtraMedia, HostCallback_MediaCheckDone}},
        {Locate_Abort, {HostCallback_MediaMissing}},
    };
    for (const auto& [action, codes] : cases) {
        TestHost host;
        AnswerWith(host, HostCallback_MediaMissing, action);
        ProjectXml project = OneVideo(host.sandbox.Path("a.mp4"));
        // The object with MUTE set to TRUE is missing too but is not asked about, so Skip still
        // counts two questions.
        project.library += VideoObjectXml(1, host.sandbox.Path("unasked.mp4"), R"(MUTE="TRUE")") +
                           VideoObjectXml(2, host.sandbox.Path("b.mp4")) + kSubFolderXml;
        ASSERT_EQ(host.LoadText(project), S_OK);
        EXPECT_EQ(CheckCodes(host), codes) << action;
        if (action != Locate_Abort) {
            EXPECT_EQ(FileOfClip(host), u"");
        }
        // No record is pending any more; they are all freed.
        EXPECT_EQ(host->AnswerLocateRequest(Locate_UsePath, u"late.mp4"), S_OK);
    }
}

TEST(MediaEntries, BecomeTheLibraryOfANewProject) {
    TestHost host;
    host->SetFakeImageFolder(u"/fake");
    const ORVI_MEDIA_SCENE scenes[] = {{u"One", 1, 2, 0, 0}, {u"Two", 3, 4, 1, 0}};
    const ORVI_MEDIA_NAME name{u"Holiday", {}};
    // A count without an array: pNames stays null here while nNameCount is 5, as pScenes does for
    // b.mp4 with 7, and neither may be read.
    ORVI_MEDIA_ENTRY unterminated{.dwType = MediaEntry_Audio, .szDisplayName = u"Song", .nNameCount = 5};
    // Fills the whole array and leaves no terminator, so reading it must stop at the array's end;
    // 259 characters are expected in the saved path.
    std::ranges::fill(unterminated.szPath, u'x');
    const ORVI_MEDIA_ENTRY cleared{.dwType = MediaEntry_Video, .szPath = u"/cleared.mp4"};
    const ORVI_MEDIA_ENTRY extra{.dwType = MediaEntry_Extra, .szDisplayName = u"Holiday"};
    const ORVI_MEDIA_ENTRY entries[] = {
        {.dwType = MediaEntry_Image, .szPath = u"/fake/frame.png"},
        {.dwType = MediaEntry_Video,
         .szPath = u"/a.mp4",
         .pNames = &name,
         .nNameCount = 1,
         .pScenes = scenes,
         .nSceneCount = 2},
        {.dwType = MediaEntry_Video, .szPath = u"/b.mp4", .nSceneCount = 7},
        {.dwType = 8, .szPath = u"/colour", .types = {MediaKind_Color}},
        unterminated,
    };

    // Added and cleared again, so /cleared.mp4 must not appear in the paths below.
    ASSERT_EQ(host->AddMediaSource(&cleared), S_OK);
    ASSERT_EQ(host->AddMediaSource(&extra), S_OK);
    ASSERT_EQ(host->ClearMediaSources(), S_OK);
    for (const ORVI_MEDIA_ENTRY& entry : entries) {
        ASSERT_EQ(host->AddMediaSource(&entry), S_OK);
    }
    const SavedXml saved = host.Save();

    // The path lies under the fake image folder and is saved as a URI again.
    EXPECT_EQ(saved.Value("LIBRARY/IMAGESLOT/IMAGEOBJECT/@SRC"), "ORVI://FakeImage//frame.png");
    EXPECT_THAT(saved.Values("LIBRARY/VIDEOSLOT/VIDEOOBJECT/@SRC"), ElementsAre("/a.mp4", "/b.mp4"));
    EXPECT_THAT(saved.Values("LIBRARY/VIDEOSLOT/VIDEOOBJECT/@ID"), ElementsAre("1", "2"));
    EXPECT_THAT(saved.Values("LIBRARY/VIDEOSLOT/VIDEOOBJECT/SCENE/@ID"), ElementsAre("0", "1"));
    EXPECT_THAT(saved.Values("LIBRARY/VIDEOSLOT/VIDEOOBJECT/SCENE/@PRECUT"), ElementsAre("FALSE", "TRUE"));
    EXPECT_EQ(saved.Count("LIBRARY/VIDEOSLOT/VIDEOOBJECT/SUBFOLDER/SUBFOLDERNAME"), 1U);
    EXPECT_EQ(saved.Value("LIBRARY/AUDIOSLOT/AUDIOOBJECT/@SRC"), std::string(259, 'x'));
    EXPECT_EQ(saved.Count("LIBRARY/AUDIOSLOT/AUDIOOBJECT/SUBFOLDER/SUBFOLDERNAME"), 0U);
    // Numbers 0 to 3 go to the image, the two videos and the audio, so the subfolder gets 4; the
    // entry of type 8 takes none.
    EXPECT_EQ(saved.Value("LIBRARY/SUBFOLDERSLOT/SUBFOLDEROBJECT/@ID"), "4");
}

TEST(ConversionCheck, LooksBesideTheProjectThenAsksFromLastToFirst) {
    TestHost host;
    host->SetProjectPath(host.sandbox.Path("home/film.prj").c_str());
    const Text beside = host.sandbox.Write("home/tv.ts");
    const Text found = host.sandbox.Write("found.mp4");
    // Only wanted.mp4 gets an answer. For lost.mp4 the handler returns 0 without one, and that
    // medium leaves the library, unlike one that is skipped.
    host.On(HostCallback_MediaSource, [&](void*, void* third) {
        const bool wanted = ReadField(static_cast<ORVI_MEDIA_ENTRY*>(third)->szPath) == u"/gone/wanted.mp4";
        return wanted && host->AnswerLocateRequest(Locate_UsePath, found.c_str()) == S_OK;
    });

    const SavedXml saved = host.Convert(&CORVIMgr::ReloadProjectFromXml,
                                        ProjectXml{.library = VideoObjectXml(4, u"/gone/tv.ts|0002") +
                                                              VideoObjectXml(5, u"/gone/wanted.mp4") +
                                                              VideoObjectXml(6, u"/gone/lost.mp4") +
                                                              AudioObjectXml(7, u"AUDIO_DUMMY")})
                               .Xml();

    // tv.ts is found in the project's folder by its name alone, so it is not asked about, and it
    // keeps its suffix |0002. The other two are asked about from ID 6 down to 5.
    EXPECT_THAT(host.TextsOf(HostCallback_MediaSource), ElementsAre("/gone/lost.mp4", "/gone/wanted.mp4"));
    EXPECT_EQ(host.reports.media.at(0).entry.types, (MediaTypes{0, 0, 0, 0}));
    EXPECT_THAT(saved.Values("LIBRARY/VIDEOSLOT/VIDEOOBJECT/@SRC"),
                ElementsAre(ToUtf8(beside) + "|0002", ToUtf8(found)));
    EXPECT_THAT(saved.Values("LIBRARY/VIDEOSLOT/VIDEOOBJECT/@ID"), ElementsAre("4", "5"));
    EXPECT_EQ(saved.Value("LIBRARY/AUDIOSLOT/AUDIOOBJECT/@AUDIOSUBTYPE"), "1");
}

TEST(ConversionCheck, SkipSkipAllAndAbortEndTheQuestions) {
    struct Case {
        LocateAction action;
        std::size_t questions;
        std::vector<std::string> kept;
    };
    // b.mp4 comes last in the library and is therefore asked about first. Skip empties both paths
    // and keeps both objects; SkipAll and Abort stop after b.mp4, which keeps its path, while
    // a.mp4 is not in the result.
    for (const Case& test : {Case{Locate_Skip, 2, {"", ""}}, Case{Locate_SkipAll, 1, {"/gone/b.mp4"}},
                             Case{Locate_Abort, 1, {"/gone/b.mp4"}}}) {
        TestHost host;
        AnswerWith(host, HostCallback_MediaSource, test.action);
        const ProjectXml project{.library =
                                     VideoObjectXml(0, u"/gone/a.mp4") + VideoObjectXml(1, u"/gone/b.mp4")};
        const SavedXml saved = host.Convert(&CORVIMgr::ReloadProjectFromXml, project).Xml();
        EXPECT_EQ(host.Count(HostCallback_MediaSource), test.questions);
        EXPECT_EQ(saved.Values("LIBRARY/VIDEOSLOT/VIDEOOBJECT/@SRC"), test.kept);
    }
}

TEST(ConversionCheck, ASkippedMediumStaysInTheLibraryForItsClips) {
    TestHost host;
    AnswerWith(host, HostCallback_MediaSource, Locate_Skip);
    const std::string video =
        ElementXml("VIDEOOBJECT",
                   AttributeXml("ID", 3) + AttributeXml("SRC", "/gone/beach.mp4") +
                       R"( NAME="Beach" MUTE="FALSE" MEDIASUBTYPE="2" VIDEOSUBTYPE="3" AUDIOSUBTYPE="4")",
                   R"(<SCENE NAME="Arrival" START="5" STOP="7" PRECUT="TRUE"/>)");
    const ProjectXml project{.library = ElementXml("VIDEOSLOT", "", video),
                             .tracks = TrackXml(kVideoTrack, ClipXml("VIDEO", 3, 0, kSecond))};

    const SavedXml saved = host.Convert(&CORVIMgr::ReloadProjectFromXml, project).Xml();

    EXPECT_EQ(host.Count(HostCallback_MediaSource), 1U);
    const std::string object = "LIBRARY/VIDEOSLOT/VIDEOOBJECT";
    // The object stays because the clip still refers to it by IDREF 3; only the path is emptied,
    // and the name, subtypes and scene are carried over.
    EXPECT_THAT(saved.Values(object + "/@ID"), ElementsAre("3"));
    EXPECT_EQ(saved.Value(object + "/@SRC"), "");
    EXPECT_EQ(saved.Value(object + "/@NAME"), "Beach");
    EXPECT_THAT((std::vector{saved.Value(object + "/@MEDIASUBTYPE"), saved.Value(object + "/@VIDEOSUBTYPE"),
                             saved.Value(object + "/@AUDIOSUBTYPE")}),
                ElementsAre("2", "3", "4"));
    EXPECT_EQ(saved.Value(object + "/SCENE/@NAME"), "Arrival");
    EXPECT_EQ(saved.Value("TITLE/TIMELINE/TRACK/CLIP/@IDREF"), "3");
}

/// The questions that name a file; a medium that names none gets none of them.
std::size_t FileQuestions(const TestHost& host) {
    std::size_t count = 0;
    for (const HostCallbackCode code :
         {HostCallback_LocateFile, HostCallback_MediaMissing, HostCallback_MediaSource,
          HostCallback_ConfirmMedia, HostCallback_RelinkFile, HostCallback_RelinkMediaFile}) {
        count += host.Count(code);
    }
    return count;
}

/// The paths of the library's videos, images and sounds.
std::vector<std::string> LibraryPaths(const SavedXml& saved) {
    std::vector<std::string> paths;
    for (const char* object : {"VIDEOSLOT/VIDEOOBJECT", "IMAGESLOT/IMAGEOBJECT", "AUDIOSLOT/AUDIOOBJECT"}) {
        std::ranges::copy(saved.Values("LIBRARY/" + std::string(object) + "/@SRC"), std::back_inserter(paths));
    }
    return paths;
}

TEST(ConversionCheck, ASkippedMediumIsMissingInTheLoadThePackAndTheRelocationOfTheResult) {
    // Names no file either, and a pack must not make a file name of it.
    constexpr TextView kRefusedUri = u"ORVI://FakeImage//../../x.mp4";
    std::string converted;
    {
        // The first host lives only for the conversion; the text alone goes on to the second, so
        // nothing the first remembers can help the later steps.
        TestHost host;
        AnswerWith(host, HostCallback_MediaSource, Locate_Skip);
        const std::string mediaRange =
            AttributeXml("MEDIASTART", 2 * kSecond) + AttributeXml("MEDIASTOP", 3 * kSecond);
        // Each of the three skipped media has a clip, and the first clip also records its original
        // file and type 15, which have to survive.
        const ProjectXml project{
            .library = VideoObjectXml(3, u"/gone/beach.mp4") + VideoObjectXml(6, kRefusedUri) +
                       ImageObjectXml(4, u"/gone/sky.png") + AudioObjectXml(5, u"/gone/song.mp3"),
            .tracks =
                TrackXml(kVideoTrack, ClipXml("VIDEO", 3, 0, kSecond, R"( USERDATATYPE="15")",
                                              ExtraDataXml(PathParamXml(kOriginalFile, u"/gone/beach.mp4"))) +
                                          ClipXml("VIDEO", 4, kSecond, 2 * kSecond)) +
                TrackXml(kAudioTrack, ClipXml("AUDIO", 5, 0, kSecond, mediaRange))};
        converted = host.Convert(&CORVIMgr::ReloadProjectFromXml, project).text;
        // The refused URI keeps its text in second place, while the three skipped paths are empty.
        ASSERT_THAT(LibraryPaths(SavedXml(converted)), ElementsAre("", ToUtf8(kRefusedUri), "", ""));
    }

    TestHost host;
    ASSERT_EQ(host.LoadText(converted), S_OK);
    EXPECT_EQ(FileQuestions(host), 0U);
    // Clip 0 came from a video and clip 1 from an image; both become colour clips marked as
    // missing, with an empty path because the library no longer holds one.
    for (std::size_t clip = 0; clip < 2; ++clip) {
        SCOPED_TRACE(clip);
        const standin::Clip& stored = host.engine.ClipAt(0, clip);
        EXPECT_EQ(stored.Info().video.pwszFileName, nullptr);
        EXPECT_EQ(stored.UserData<VideoUserData>()->dwType, EngineUserDataType::Color);
        EXPECT_EQ(stored.Item<std::int32_t>(ClipAttr_MissingMedia), 1);
        EXPECT_EQ(stored.Item<Text>(ClipAttr_MissingMediaPath), u"");
    }
    EXPECT_EQ(host.engine.ClipAt(0, 0).Item<std::int32_t>(ClipAttr_OriginalUserDataType), 15);
    const standin::Clip& sound = host.engine.ClipAt(1, 0);
    // The sound clip stays an audio clip without a file, and keeps its range of 2 to 3 seconds in
    // the medium.
    EXPECT_EQ(sound.Info().audio.pwszFileName, nullptr);
    EXPECT_EQ(std::pair(sound.Info().audio.cnsInPoint, sound.Info().audio.cnsOutPoint),
              std::pair(2 * kSecond, 3 * kSecond));
    EXPECT_EQ(sound.Item<std::int32_t>(ClipAttr_MissingMedia), 1);

    // Both kinds of conversion start from the same text. With reports emptied each time, the zero
    // questions are those of this round alone.
    for (const bool pack : {true, false}) {
        SCOPED_TRACE(pack);
        host.reports = {};
        // The assignment both stores 1 for the caller and yields the 1 that is returned.
        host.On(HostCallback_CollectAllFiles,
                [](void* wanted, void*) { return *static_cast<std::uint32_t*>(wanted) = 1; });
        host->SetBaseFolder(u"D:\\prj\\");
        const SavedXml moved = host.Convert(converted, pack).Xml();
        EXPECT_EQ(FileQuestions(host), 0U);
        EXPECT_THAT(LibraryPaths(moved), ElementsAre("", ToUtf8(kRefusedUri), "", ""));
        // Neither a folder nor nothing in the place of the original file.
        EXPECT_EQ(moved.Value(ValueOf(kFirstClip, kOriginalFile)), "/gone/beach.mp4");
    }
}

TEST(ConversionCheck, KeepsTheFakeImagesOfAPackedProject) {
    TestHost host;
    // With PACKPROJECT set, the project's files belong to the base folder. The URI must not be
    // taken for one of them: f.png is not there, yet the image stays and raises no question.
    host->SetBaseFolder(host.sandbox.Path().c_str());
    const ProjectXml project{.information = R"(PACKPROJECT="TRUE")",
                             .library = ImageObjectXml(0, u"ORVI://FakeImage//f.png")};
    EXPECT_EQ(
        host.Convert(&CORVIMgr::ReloadProjectFromXml, project).Xml().Count("LIBRARY/IMAGESLOT/IMAGEOBJECT"),
        1U);
    EXPECT_THAT(host.TextsOf(HostCallback_MediaSource), IsEmpty());
}

TEST(ConversionCheck, TakesAFakeImageForAFileOnlyWithAFakeImageFolderAsTheLoadDoes) {
    const Text uri = u"ORVI://FakeImage//ok.png";
    const ProjectXml project{.library = ImageObjectXml(0, uri)};
    for (const auto convert : {&CORVIMgr::ReloadProjectFromXml, &CORVIMgr::FixUpProjectXml}) {
        for (const bool hasFolder : {false, true}) {
            SCOPED_TRACE(hasFolder);
            TestHost host;
            // The file lies in the current folder, not in fakes; setting that folder is what makes
            // the URI count as a file at all. With it the clip is found and the conversion
            // confirms the image once; without it the clip is missing and the conversion asks
            // nothing. The URI is saved unchanged either way.
            host.sandbox.Write("ok.png");
            const CurrentFolderScope inSandbox(host.sandbox.Path());
            if (hasFolder) {
                host->SetFakeImageFolder(host.sandbox.Path("fakes").c_str());
            }
            // The load of the same library takes the URI for a file on the same terms.
            ASSERT_EQ(
                host.LoadText(ProjectXml{.library = project.library,
                                         .tracks = TrackXml(kVideoTrack, ClipXml("VIDEO", 0, 0, kSecond))}),
                S_OK);
            EXPECT_EQ(host.engine.ClipAt(0, 0).Item<std::int32_t>(ClipAttr_MissingMedia),
                      hasFolder ? std::nullopt : std::optional<std::int32_t>(1));

            // Drops the callbacks of the load, so that the counts below belong to the conversion.
            host.reports = {};
            const SavedXml saved = host.Convert(convert, project).Xml();
            EXPECT_EQ(saved.Value("LIBRARY/IMAGESLOT/IMAGEOBJECT/@SRC"), ToUtf8(uri));
            EXPECT_EQ(host.Count(HostCallback_ConfirmMedia), hasFolder ? 1U : 0U);
            EXPECT_EQ(host.Count(HostCallback_MediaSource), 0U);
        }
    }
}

TEST(ConversionCheck, AFixUpKeepsEachSubFolderOnce) {
    TestHost host;
    const SavedXml saved = host.Convert(&CORVIMgr::FixUpProjectXml, ProjectXml{.library = kSubFolderXml}).Xml();
    EXPECT_THAT(saved.Values("LIBRARY/SUBFOLDERSLOT/SUBFOLDEROBJECT/@ID"), ElementsAre("9"));
    // Unlike a load, a fix-up reports no ExtraMedia for the subfolder.
    EXPECT_THAT(CheckCodes(host), IsEmpty());
}

TEST(MediaCheck, FilesOfAPackageThatAreNamedAsTheFakeImagePrefixBeginsArePlayedAndReported) {
    TestHost host;
    const std::string names[] = {"O", "orvi", "ORVI:"};
    const standin::Medium kinds[] = {{}, standin::Medium::Image(), standin::Medium::Audio()};
    std::vector<std::string> files;
    for (std::size_t k = 0; k < 3; ++k) {
        files.push_back(ToUtf8(host.sandbox.Write("pkg/" + names[k])));
        standin::Media().Describe(FromUtf8(names[k]), kinds[k]);
    }
    // PACKPROJECT is TRUE below, so the bare names in the library stand for files in this folder.
    host->SetBaseFolder(host.sandbox.Path("pkg/").c_str());
    const ProjectXml project{
        .information = R"(PACKPROJECT="TRUE")",
        .library = VideoObjectXml(0, FromUtf8(names[0])) + ImageObjectXml(1, FromUtf8(names[1])) +
                   AudioObjectXml(2, FromUtf8(names[2])),
        .tracks =
            TrackXml(kVideoTrack, ClipXml("VIDEO", 0, 0, kSecond) + ClipXml("VIDEO", 1, kSecond, 2 * kSecond)) +
            TrackXml(kAudioTrack, ClipXml("AUDIO", 2, 0, kSecond))};

    ASSERT_EQ(host.LoadText(project), S_OK);
    EXPECT_THAT(host.TextsOf(HostCallback_MediaSource), ElementsAre(files[0], files[1], files[2]));
    EXPECT_EQ(ToUtf8(FileOfClip(host, 0, 0)), files[0]);
    EXPECT_EQ(ToUtf8(FileOfClip(host, 0, 1)), files[1]);
    EXPECT_EQ(ToUtf8(ViewOf(host.engine.ClipAt(1, 0).Info().audio.pwszFileName)), files[2]);

    host.HandBackMedia();
    const SavedXml saved = host.Save();
    // The saved paths are the full ones, not the bare names that the project came with.
    EXPECT_THAT(LibraryPaths(saved), ElementsAre(files[0], files[1], files[2]));
    EXPECT_THAT(saved.Values("TITLE/TIMELINE/TRACK[0]/CLIP/@USERDATATYPE"), ElementsAre("13", "13"));
}

}  // namespace
}  // namespace orvi::test
