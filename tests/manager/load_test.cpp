/*
 * Loads projects by the manager's different roads (text, file, info alone, into an existing
 * timeline, key frames) and checks what reaches the host and the engine. A test builds a project
 * as XML, sets the host's answers, runs the load, then compares the return code, the callbacks,
 * the recorded engine calls and the engine's state. A plain load leaves no project in the manager,
 * while an info load or a project of type 2 stays for a later save.
 */
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "base/unicode.h"
#include "standin/engine/call_log.h"
#include "support/costly_projects.h"
#include "support/group_links.h"
#include "support/project_xml.h"
#include "support/test_host.h"

namespace orvi::test {
namespace {

using standin::Calls;
using testing::ElementsAre;
using testing::IsEmpty;

// One point of each kind, and the four buffers in an order of their own, each holding the digit of its kind.
const std::string kHostData =
    "<MARKERGROUPINFO MARKERGROUPINFOSIZE='1' MARKERGROUPINFOBUFFER='NA=='/>"
    "<GROUPLINKINFO GROUPLINKINFOBUFFERSIZE='1' GROUPLINKINFOBUFFER='MQ=='/>"
    "<RULERMARKERINFO RULERMARKERINFOBUFFERSIZE='1' RULERMARKERINFOBUFFER='Mw=='/>"
    "<TRACKINFO TRACKINFOBUFFERSIZE='1' TRACKINFOBUFFER='Mg=='/>"
    "<PLAYLIST><ENTRYPOINT START='9'/></PLAYLIST><CHAPTER><ENTRYPOINT START='7'/></CHAPTER>";

// Gives each test a fresh host and one media file that exists, so that OneClip(film) loads without
// a question about lost media.
class Load : public testing::Test {
protected:
    ProjectXml OneClip(const Text& path) {
        return {.library = VideoObjectXml(0, path),
                .tracks = TrackXml(kVideoTrack, ClipXml("VIDEO", 0, 0, kSecond))};
    }

    Text FileOf(const ProjectXml& project) { return host.sandbox.Write("project.xml", project.ToString()); }

    std::vector<std::int64_t> NumbersOf(HostCallbackCode code) {
        std::vector<std::int64_t> numbers;
        for (const HostCall& call : host.CallsOf(code)) {
            numbers.push_back(call.number);
        }
        return numbers;
    }

    TestHost host;
    // Must stay below host: members are initialised in the order of declaration, and this one
    // writes into the sandbox of host.
    const Text film = host.sandbox.Write("film.mp4");
};

TEST_F(Load, TheHostAndTheEngineHearOfAFileInOrder) {
    ProjectXml project = OneClip(film);
    project.information = "USEZNVS='TRUE' ZNVSMODE='5'";
    project.title = TimelineXml(1, "") + kHostData;
    // Kind 3 is the one buffer answered with 0. In the codes below the four 30s are the buffers,
    // and the 17 follows the third of them, the one with this answer.
    host.On(HostCallback_InfoBuffer,
            [](void* param, void*) { return static_cast<InfoBufferNotice*>(param)->dwKind != 3 ? 1U : 0U; });
    host.Answer(HostCallback_MediaSource, 1);
    // Differs from the 0 set during the load, so that the final SetMode(4) proves the old mode was
    // read and put back.
    host.engine.mode = 4;
    Calls().Record();

    ASSERT_EQ(host.LoadFile(FileOf(project)), S_OK);

    EXPECT_THAT(host.Codes(), ElementsAre(11, 29, 16, 0, 19, 1, 7, 2, 4, 5, 30, 30, 30, 17, 30));
    EXPECT_THAT(NumbersOf(HostCallback_InfoBuffer), ElementsAre(2, 1, 3, 4));
    EXPECT_EQ(host.reports.infoBuffers[InfoBuffer_RulerMarker], "3");
    // The names are prefixes: AddT lets through both AddTrack and AddTimeline. The order counts
    // here: the mode goes to 0 before the project is cleared and comes back after the last
    // timeline is selected.
    EXPECT_THAT(Calls().Lines({"Reset", "GetMode", "SetMode", "Clear", "AddT", "Select", "InsertClip"}),
                ElementsAre("ResetTimeline()", "GetMode()", "SetMode(0)", "ClearProject()", "AddTrack(1, -1)",
                            "InsertClip(0, 0)", "AddTimeline()", "SelectTimeline(1)", "SelectTimeline(0)",
                            "SelectTimeline(0)", "SetMode(4)"));
    EXPECT_EQ(host.engine.format.properties[ProjectProperty::ZnvsMode], 5U);
    EXPECT_EQ(host.GetText().result, E_FAIL) << "the manager keeps nothing";
}

TEST_F(Load, ATextAndItsFileGoPastTheSameBudgetAndKeepNothing) {
    // 13 bytes of text for each record of 536, which a text measured in UTF-16 would have had room for.
    const std::string points = EmptyChapterPointsXml(1'000'000);
    // One million points take 13 million bytes as text and 536 million as records. The 100,000 at
    // the end take 53.6 million and load, though their ratio of text to records is the same.
    EXPECT_EQ(host.LoadText(points), E_OUTOFMEMORY);
    EXPECT_EQ(host.LoadFile(host.sandbox.Write("points.xml", points)), E_OUTOFMEMORY);
    EXPECT_EQ(host.LoadTextToTimeline(points, 0), E_OUTOFMEMORY);
    EXPECT_EQ(host.Convert(points).result, E_OUTOFMEMORY);

    // One notice for each of the four roads, naming the element that went past the budget. It
    // takes the place of an XML error, and no point has been replayed by then.
    EXPECT_THAT(host.Notices(HostNotice_ProjectTooLarge),
                ElementsAre("ENTRYPOINT", "ENTRYPOINT", "ENTRYPOINT", "ENTRYPOINT"));
    EXPECT_EQ(host.Count(HostCallback_XmlError), 0U);
    EXPECT_EQ(host.Count(HostCallback_ChapterPoint), 0U);
    EXPECT_EQ(host.Count(HostCallback_ProjectRead), 0U);
    // Nothing of the project stays behind for a save.
    EXPECT_THAT(host.Save().Values("TITLE/CHAPTER/ENTRYPOINT/@START"), IsEmpty());

    host.reports = {};
    EXPECT_EQ(host.LoadText(EmptyChapterPointsXml(100'000)), S_OK);
    EXPECT_EQ(host.Count(HostCallback_ChapterPoint), 100'000U);
}

// Each road needs a host of its own, so the fixture does not fit. GoogleTest does not let TEST and
// TEST_F share a suite name, so this suite cannot be called Load.
TEST(LoadBudget, EveryOtherRoadGoesPastItAndKeepsNothing) {
    // The loads into a timeline and of key frames keep what they build, and the conversions hand out a text.
    const std::string points = EmptyChapterPointsXml(1'000'000);
    using Road = std::function<HRESULT(TestHost&, const Text&)>;
    const auto converted = [&](TestHost::ConvertOperation operation) -> Road {
        // The operation is captured by value because the parameter is gone once the outer lambda
        // returns, while points outlives the roads and can stay a reference.
        return [&points, operation](TestHost& host, const Text&) {
            const TextResult result = host.Convert(operation, points);
            EXPECT_THAT(result.text, IsEmpty());
            return result.result;
        };
    };
    const std::pair<std::string, Road> roads[] = {
        {"into a timeline",
         [](TestHost& host, const Text& file) { return host->LoadProjectToTimeline(file.c_str(), 0); }},
        {"key frames",
         [](TestHost& host, const Text& file) { return host->LoadKeyframeSetting(file.c_str(), 0); }},
        {"reload", converted(&CORVIMgr::ReloadProjectFromXml)},
        {"fix up", converted(&CORVIMgr::FixUpProjectXml)},
        {"relocate", converted(&CORVIMgr::RelocateProjectXml)},
    };
    for (const auto& [name, road] : roads) {
        SCOPED_TRACE(name);
        TestHost host;
        EXPECT_EQ(road(host, host.sandbox.Write("points.xml", points)), E_OUTOFMEMORY);
        EXPECT_THAT(host.Notices(HostNotice_ProjectTooLarge), ElementsAre("ENTRYPOINT"));
        EXPECT_EQ(host.Count(HostCallback_XmlError), 0U);
        EXPECT_EQ(host.GetText().result, E_FAIL) << "the manager keeps nothing";
    }
}

TEST_F(Load, AHostThatAddsOrClearsPointsWhileTheyAreReplayedGetsThoseOfTheFile) {
    // Though the callback may not call them, a host that does must not bring the manager down.
    host.On(HostCallback_ChapterPoint, [&](void* param, void* /*third*/) {
        // Each callback adds another point to the manager. The count of 4 below shows that the
        // added ones are not replayed in turn.
        host->AddChapterPoint(static_cast<const ORVI_CHAPTER_POINT*>(param));
        return 1U;
    });
    host.On(HostCallback_PlaylistPoint, [&](void* /*param*/, void* /*third*/) {
        // Clears the project during the first of four playlist points, so the replay has to look
        // again after each callback and not rely on a count or iterator taken earlier.
        host->ResetProject();
        return 1U;
    });
    const std::string points = "<ENTRYPOINT/><ENTRYPOINT/><ENTRYPOINT/><ENTRYPOINT/>";
    ASSERT_EQ(host.LoadText(
                  ProjectXml{.title = ElementXml("CHAPTER", "", points) + ElementXml("PLAYLIST", "", points)}),
              S_OK);
    EXPECT_EQ(host.Count(HostCallback_ChapterPoint), 4U);
    EXPECT_EQ(host.Count(HostCallback_PlaylistPoint), 1U) << "the host cleared the rest";
}

TEST_F(Load, AProjectThatStaysAfterItsReadIsNotKeptWhenItsMediaGoPastTheBudget) {
    // The read of each scene fits; its entry in the media source table does not.
    std::string scenes = EmptyScenesXml(host.sandbox.Write("film.mp4"), 700'000);
    EXPECT_EQ(host.LoadInfo(scenes), E_OUTOFMEMORY);
    EXPECT_EQ(host.GetText().result, E_FAIL) << "the manager keeps nothing";

    // Type 2 makes a whole load keep the project, as LoadInfo does, so that road needs the same
    // refusal. The search has to succeed first, since replace throws when given npos.
    const std::string::size_type type = scenes.find("PROJECT_TYPE=\"0\"");
    ASSERT_NE(type, std::string::npos);
    scenes.replace(type, 16, "PROJECT_TYPE=\"2\"");
    EXPECT_EQ(host.LoadFile(host.sandbox.Write("library.xml", scenes)), E_OUTOFMEMORY);
    EXPECT_EQ(host.GetText().result, E_FAIL) << "the manager keeps nothing";
    EXPECT_THAT(host.Notices(HostNotice_ProjectTooLarge), ElementsAre("SCENE", "SCENE"));
}

TEST_F(Load, AbortBuildsNothingButStillReplays) {
    ProjectXml project = OneClip(host.sandbox.Path("gone.mp4"));
    project.library += VideoObjectXml(1, film);
    project.title = "<CHAPTER><ENTRYPOINT/></CHAPTER>";
    host.On(HostCallback_MediaMissing, [&](void*, void*) {
        // Answered from inside the callback, while the load is still running. The abort ends the
        // building but is not a failure: the load returns S_OK, timeline 0 stays without tracks,
        // and the chapter point is still replayed.
        host->AnswerLocateRequest(Locate_Abort, nullptr);
        return 0U;
    });

    EXPECT_EQ(host.LoadText(project), S_OK);
    EXPECT_THAT(host.Codes(), ElementsAre(24, 11, 29, 16, 39, 7, 4));
    EXPECT_THAT(host.engine.timelines.at(0).tracks, IsEmpty());
    EXPECT_EQ(host.engine.mode, 1U);
}

TEST_F(Load, ARefusedProjectLeavesTheEngineAlone) {
    const std::string broken = "<PROJECT";
    const ProjectXml tooNew{.version = "1601"};
    const Text brokenFile = host.sandbox.Write("broken.xml", broken);
    Calls().Record();

    EXPECT_EQ(host.LoadText(broken), E_FAIL);
    EXPECT_EQ(host.LoadText(tooNew), E_FAIL);
    EXPECT_EQ(host.LoadFile(brokenFile), E_FAIL);
    EXPECT_EQ(host.LoadFile(host.sandbox.Path("none.xml")), E_FAIL);
    EXPECT_EQ(host.LoadTextToTimeline(broken, 0), E_FAIL);
    EXPECT_EQ(host.LoadInfo(broken), E_FAIL);
    EXPECT_EQ(host.LoadInfo(tooNew), E_FAIL);
    EXPECT_EQ(host->LoadKeyframeSetting(brokenFile.c_str(), 0), E_FAIL);

    EXPECT_THAT(Calls().EngineLines(), IsEmpty());
    // The three errors are from LoadText, which has no file to name, from LoadFile and from
    // LoadKeyframeSetting. LoadTextToTimeline, LoadInfo and the path that does not exist return
    // E_FAIL without this callback; version 1601 gives LoadRefused instead, once for each of its
    // two loads.
    EXPECT_THAT(host.TextsOf(HostCallback_XmlError), ElementsAre("", ToUtf8(brokenFile), ToUtf8(brokenFile)));
    EXPECT_EQ(host.Count(HostCallback_LoadRefused), 2U);
}

TEST_F(Load, WithoutAnEngineOnlyTheInfoIsRead) {
    const ProjectXml project = OneClip(film);
    const Text file = FileOf(project);
    host->SetEngine(nullptr);

    EXPECT_EQ(host.LoadText(project), E_FAIL);
    EXPECT_THAT(host.Codes(), ElementsAre(HostCallback_FramePrecision)) << "asked before the engine is needed";
    // These four turn back sooner than LoadText: the codes after them still hold just the one
    // question from above.
    EXPECT_EQ(host.LoadFile(file), E_FAIL);
    EXPECT_EQ(host.LoadTextToTimeline(project.ToString(), 0), E_FAIL);
    EXPECT_EQ(host->LoadProjectToTimeline(file.c_str(), 0), E_FAIL);
    EXPECT_EQ(host->LoadKeyframeSetting(file.c_str(), 0), E_FAIL);
    EXPECT_THAT(host.Codes(), ElementsAre(HostCallback_FramePrecision));

    ASSERT_EQ(host.LoadInfo(project), S_OK);
    EXPECT_THAT(host.TextsOf(HostCallback_UsedMediaFile), ElementsAre(ToUtf8(film)));
}

TEST_F(Load, IntoOneTimelineLeavesTheOthersAlone) {
    ASSERT_EQ(host.LoadText(OneClip(film)), S_OK);
    host.engine.timelines.emplace_back().Add(kAudioTrack);
    const ProjectXml project{.library = VirtualCutObjectXml(0, 1),
                             .tracks = TrackXml(kVideoTrack, ClipXml("VIRTUALCUT", 0, 0, kSecond)),
                             .title = TimelineXml(1, TrackXml(kEffectTrack)) + kHostData};
    std::uint32_t noticedTimeline = 0;
    host.On(HostCallback_InfoBuffer, [&](void* param, void*) {
        noticedTimeline = static_cast<InfoBufferNotice*>(param)->dwTimeline;
        return 1U;
    });

    ASSERT_EQ(host->LoadProjectToTimeline(FileOf(project).c_str(), 1), S_OK);

    EXPECT_EQ(host.engine.TrackAt(0, 0).clips.size(), 1U);
    EXPECT_EQ(host.engine.timelines.at(1).tracks.size(), 1U);
    // The project's timelines move with the target: its 0 goes into 1 and its 1 becomes a new
    // timeline 2, so the virtual cut's reference to 1 has to become 2.
    EXPECT_EQ(host.engine.ClipAt(0, 0, 1).Info().virtualCut.dwRefTimeline, 2);
    EXPECT_EQ(host.engine.TrackAt(0, 2).type, kEffectTrack);
    EXPECT_EQ(host.engine.currentTimeline, 1);
    EXPECT_EQ(noticedTimeline, 1U);
}

TEST_F(Load, IntoATimelineThatIsNotThereWipesNothing) {
    ASSERT_EQ(host.LoadText(OneClip(film)), S_OK);
    // A project that can be read, so that the failures below come from the timeline number 9 and
    // not from the file.
    const Text empty = FileOf({});

    EXPECT_EQ(host.LoadTextToTimeline(ProjectXml{}, 9), E_FAIL);
    EXPECT_EQ(host->LoadProjectToTimeline(empty.c_str(), 9), E_FAIL);
    EXPECT_EQ(host->LoadKeyframeSetting(empty.c_str(), 9), E_FAIL);
    EXPECT_EQ(host.engine.TrackAt(0).clips.size(), 1U);
    EXPECT_EQ(host.engine.mode, 1U);
}

TEST_F(Load, IntoATimelineFromAFileThatIsNotThereWipesNothing) {
    ASSERT_EQ(host.LoadText(OneClip(film)), S_OK);
    host.engine.timelines.emplace_back().Add(kAudioTrack);

    // The target timeline exists here, so its track survives only if the file is read before the
    // timeline is cleared.
    EXPECT_EQ(host->LoadProjectToTimeline(host.sandbox.Path("none.xml").c_str(), 1), E_FAIL);

    EXPECT_EQ(host.engine.TrackAt(0).clips.size(), 1U);
    EXPECT_EQ(host.engine.timelines.at(1).tracks.size(), 1U);
    EXPECT_EQ(host.engine.mode, 1U);
}

TEST_F(Load, InfoReportsUsedMediaAndTwoBuffersWithoutTheEngine) {
    ProjectXml project = OneClip(film);
    project.library += VideoObjectXml(1, u"/unused.mp4");
    project.title = kHostData;
    Calls().Record();

    // The text starts with the UTF-8 byte order mark, which must not count as broken XML.
    ASSERT_EQ(host.LoadInfo("\xEF\xBB\xBF" + project.ToString()), S_OK);

    EXPECT_THAT(host.Codes(), ElementsAre(11, 29, 14, 4, 5, 30, 30));
    // No clip uses the second object, so it is not reported. Of the four buffers in the text just
    // kinds 2 and 1 are replayed, where a full load gives all four.
    EXPECT_THAT(host.TextsOf(HostCallback_UsedMediaFile), ElementsAre(ToUtf8(film)));
    EXPECT_THAT(NumbersOf(HostCallback_InfoBuffer), ElementsAre(2, 1));
    EXPECT_THAT(Calls().All(), IsEmpty());
}

TEST_F(Load, ALegacyTypeProjectIsCheckedAndStaysForTheHost) {
    // Version 1600 is accepted, where 1601 is refused. The source is a relative name, which the
    // host hears as a full path beside the project file, while the saves keep it as it stood.
    const Text path = host.sandbox.Write(
        "project.xml",
        "<PROJECT VERSION='1600' PROJECT_TYPE='2'><INFORMATION AUTHOR='me' PACKPROJECT='TRUE'/>" +
            ElementXml("LIBRARY", "", VideoObjectXml(0, u"film.mp4")) + "<TITLE/></PROJECT>");
    Calls().Record();

    ASSERT_EQ(host.LoadFile(path), S_OK);

    EXPECT_THAT(Calls().EngineLines(), IsEmpty());
    EXPECT_THAT(host.TextsOf(HostCallback_MediaSource), ElementsAre(ToUtf8(film)));
    // Saved twice, because writing the text must leave the kept project as it was.
    for (int save = 0; save < 2; ++save) {
        const SavedXml saved = host.GetText().Xml();
        EXPECT_THAT(saved.Values("INFORMATION/@AUTHOR"), ElementsAre("me"));
        EXPECT_THAT(saved.Values("INFORMATION/@PACKPROJECT"), ElementsAre("TRUE"));
        EXPECT_THAT(saved.Values("LIBRARY/VIDEOSLOT/VIDEOOBJECT/@SRC"), ElementsAre("film.mp4"));
    }
}

TEST_F(Load, APackedProjectDoesNotMakeTheNextOnePacked) {
    const ProjectXml packed{.information = "PACKPROJECT='TRUE'"};
    // The info load leaves a project marked as packed in the manager. The load after it must still
    // find the film by its own path and ask the host for nothing.
    ASSERT_EQ(host.LoadInfo(packed), S_OK);
    ASSERT_EQ(host.LoadFile(FileOf(OneClip(film))), S_OK);
    EXPECT_EQ(host.Count(HostCallback_MediaMissing), 0U);

    ASSERT_EQ(host.LoadInfo(packed), S_OK);
    EXPECT_EQ(host.Save().Value("LIBRARY/VIDEOSLOT/VIDEOOBJECT/@SRC"), ToUtf8(film));
}

TEST_F(Load, BothWholeLoadsMoveTheLinksPastAClipThatIsLeftOut) {
    const std::string played = ClipXml("AUDIO", 1, 0, kSecond);
    // No library object has the number 99, so the first clip is left out and the clips at 1 and 2
    // move to 0 and 1. The links have to follow, or they would point one clip too far.
    ProjectXml project{.library = AudioObjectXml(1, host.sandbox.Write("song.mp3")),
                       .tracks = TrackXml(kAudioTrack, ClipXml("AUDIO", 99, 0, kSecond) + played + played),
                       .title = GroupLinkInfoXml({{{0, 1}, {0, 2}}, {{0, 0}, {0, 2}}})};

    for (const bool fromFile : {false, true}) {
        host.reports = {};
        ASSERT_EQ(fromFile ? host.LoadFile(FileOf(project)) : host.LoadText(project), S_OK);
        EXPECT_EQ(host.engine.TrackAt(0).clips.size(), 2U);
        EXPECT_THAT(LinkedPositions(host.reports), ElementsAre("0", "1")) << (fromFile ? "file" : "text");
    }
}

TEST_F(Load, TheHostHearsOfEachClipOfATrackThatIsNotReadInTheTimelineItWentInto) {
    ProjectXml project = TracksThatAreNotReadXml(film, "<!-- first -->");
    project.title += kHostData;
    const auto places = [&] {
        std::vector<std::tuple<std::uint32_t, std::uint32_t, std::uint32_t, Time>> places;
        for (const RejectedClip& clip : host.reports.rejectedClips) {
            places.emplace_back(clip.dwReason, clip.dwTimeline, clip.dwTrack, clip.cnsStart);
        }
        return places;
    };

    ASSERT_EQ(host.LoadText(project), S_OK);
    // Tracks are numbered as in the project, not as built. In timeline 1 the report names track 0,
    // though the engine has a track 0 there with a clip, which is another track of the project.
    EXPECT_THAT(places(), ElementsAre(std::tuple(RejectedClip_NotBuilt, 0, 1, 2 * kSecond),
                                      std::tuple(RejectedClip_NotBuilt, 0, 1, 3 * kSecond),
                                      std::tuple(RejectedClip_NotBuilt, 0, 2, 5 * kSecond),
                                      std::tuple(RejectedClip_NotBuilt, 1, 0, 7 * kSecond)));
    // What the project builds and replays stays as it was.
    EXPECT_EQ(host.engine.TrackAt(0, 0).clips.size(), 1U);
    EXPECT_EQ(host.engine.timelines.at(0).tracks.size(), 1U);
    EXPECT_EQ(host.engine.TrackAt(0, 1).clips.size(), 1U);
    EXPECT_EQ(host.Count(HostCallback_ChapterPoint), 1U);
    EXPECT_EQ(host.Count(HostCallback_PlaylistPoint), 1U);

    host.reports = {};
    ASSERT_EQ(host->LoadProjectToTimeline(FileOf(project).c_str(), 1), S_OK);
    // The same clips, with 1 added to each timeline: the project's 0 went into 1 and its 1 into 2.
    // Tracks and times do not change.
    EXPECT_THAT(places(), ElementsAre(std::tuple(RejectedClip_NotBuilt, 1, 1, 2 * kSecond),
                                      std::tuple(RejectedClip_NotBuilt, 1, 1, 3 * kSecond),
                                      std::tuple(RejectedClip_NotBuilt, 1, 2, 5 * kSecond),
                                      std::tuple(RejectedClip_NotBuilt, 2, 0, 7 * kSecond)));

    host.reports = {};
    ASSERT_EQ(host.LoadText(OneClip(film)), S_OK);
    EXPECT_EQ(host.Count(HostCallback_ClipRejected), 0U);
}

TEST_F(Load, ProgressCountsBuiltClipsAndReplayedPoints) {
    ProjectXml project = OneClip(film);
    project.title = kHostData;
    std::vector<std::uint32_t> percents;
    const auto note = [&](void*, void*) {
        host->GetLoadProgress(&percents.emplace_back());
        return 1U;
    };
    for (const HostCallbackCode code :
         {HostCallback_ProjectRead, HostCallback_ChapterPoint, HostCallback_InfoBuffer}) {
        host.On(code, note);
    }

    ASSERT_EQ(host.LoadFile(FileOf(project)), S_OK);
    // The project was read: 0. At the chapter point the one built clip gives 50. By the first
    // buffer the chapter and playlist points have added 100 together, so the value can go past
    // 100; the buffers themselves add nothing.
    EXPECT_THAT(percents, ElementsAre(0, 50, 150, 150, 150, 150));
}

}  // namespace
}  // namespace orvi::test
