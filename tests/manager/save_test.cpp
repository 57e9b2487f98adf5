#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>

#include "base/unicode.h"
#include "standin/engine/call_log.h"
#include "support/project_xml.h"
#include "support/test_host.h"

namespace orvi::test {
namespace {

using standin::Calls;
using testing::ElementsAre;

// GoogleTest builds a new fixture for each test, so each starts with a host of its own. Tests that
// loop over cases share one host and must reset the timelines or load a project in each round.
class Save : public testing::Test {
protected:
    /// A virtual cut on one engine timeline that plays another.
    void AddCut(std::size_t timeline, std::int32_t plays) {
        // Grows the engine to at least six timelines and never shrinks it, so `timeline` may be 0
        // to 5. Growing can move the timelines, so a reference taken to one earlier must not be
        // used afterwards. `plays` is not checked, which lets a test add a cut to a timeline that
        // does not exist.
        host.engine.timelines.resize(std::max<std::size_t>(host.engine.timelines.size(), 6));
        ENGINE_CLIP_INFO cut{.cnsTLEnd = kSecond, .dwClipType = TYPE_VIRTUALCUT};
        cut.virtualCut.dwRefTimeline = plays;
        host.engine.timelines.at(timeline).Add(kVideoTrack).Add(cut);
    }

    TestHost host;
};

TEST_F(Save, VirtualCutsBringTheirTimelinesAlongHoweverDeep) {
    AddCut(0, 5);
    AddCut(5, 3);
    host.engine.timelines.at(3).Add(kEffectTrack);

    const SavedXml saved = host.Save();

    // Timelines are renumbered in the order they are reached: engine timeline 0 stays 0, 5 becomes
    // 1 and 3 becomes 2. The MOVIEID values follow the new numbers.
    EXPECT_THAT(saved.Values("TITLE/TIMELINE/@ID"), ElementsAre("0", "1", "2"));
    EXPECT_THAT(saved.Values("LIBRARY/VIRTUALCUTSLOT/VIRTUALCUTOBJECT/@MOVIEID"), ElementsAre("1", "2"));
    EXPECT_EQ(saved.Value("TITLE/TIMELINE[2]/TRACK/@TYPE"), "3");
    EXPECT_EQ(host.engine.currentTimeline, 0);
}

TEST_F(Save, ATimelineThatCannotBeSelectedIsReportedAndNotReplacedByAnother) {
    AddCut(0, 1);
    // The engine has six timelines, so 77 cannot be selected; only 0 and 1 are saved.
    AddCut(0, 77);

    EXPECT_EQ(host.Save().Count("TITLE/TIMELINE"), 2U);
    EXPECT_EQ(host.Count(HostCallback_NoTimeline), 1U);
}

TEST_F(Save, ATimelineThatNoCutReachesIsReportedAsLostAndTheOthersAreSavedAsBefore) {
    // Four timelines with a second of the film each: the first plays the second, which plays the third.
    const std::string library = VideoObjectXml(0, host.sandbox.Write("film.mp4")) + VirtualCutObjectXml(10, 1) +
                                VirtualCutObjectXml(11, 2) + VirtualCutObjectXml(12, 3);
    const std::string film = ClipXml("VIDEO", 0, 0, kSecond);
    // The `id` also places the cut: `cut(10, 1)` runs from second 1 to second 2, right behind the
    // film, and plays timeline 1 through library object 10.
    const auto cut = [](int idRef, int id) {
        return ClipXml("VIRTUALCUT", idRef, id * kSecond, (id + 1) * kSecond, AttributeXml("ID", id));
    };
    struct Case {
        const char* what;
        std::string first;
        std::string last;
        HRESULT result;
        std::vector<std::string> clipsSaved;
    };
    // `first` and `last` fill timelines 0 and 3. In the first case 0 leads to 1 and 1 to 2, so 3
    // is left out with its film and the result is S_FALSE. In the second, `cut(12, 2)` brings 3 in
    // and gives 0 a third clip. In the third, 3 is left out again but holds nothing, hence S_OK.
    const Case cases[] = {
        {"one is reached by none", film + cut(10, 1), film, S_FALSE, {"2", "2", "1"}},
        {"all are reached", film + cut(10, 1) + cut(12, 2), film, S_OK, {"3", "2", "1", "1"}},
        {"the one reached by none is empty", film + cut(10, 1), "", S_OK, {"2", "2", "1"}},
    };
    const Text path = host.sandbox.Path("saved.xml");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host.reports = {};
        ASSERT_EQ(host.LoadText(ProjectXml{.library = library,
                                           .tracks = TrackXml(kVideoTrack, c.first),
                                           .title = TimelineXml(1, TrackXml(kVideoTrack, film + cut(11, 1))) +
                                                    TimelineXml(2, TrackXml(kVideoTrack, film)) +
                                                    TimelineXml(3, TrackXml(kVideoTrack, c.last))}),
                  S_OK);
        ASSERT_EQ(host.engine.timelines.size(), 4U);
        host.HandBackMedia();

        EXPECT_EQ(host->NewProject(), c.result);
        ASSERT_EQ(host->SaveProjectFile(path.c_str()), S_OK);

        const SavedXml saved(host.sandbox.Read("saved.xml"));
        std::vector<std::string> clips;
        for (std::size_t timeline = 0; timeline < saved.Count("TITLE/TIMELINE"); ++timeline) {
            clips.push_back(
                std::to_string(saved.Count("TITLE/TIMELINE[" + std::to_string(timeline) + "]/TRACK/CLIP")));
        }
        EXPECT_EQ(clips, c.clipsSaved);
        EXPECT_THAT(saved.Values("TITLE/TIMELINE[1]/TRACK/CLIP/@ORVI_CLIP_NAME"),
                    ElementsAre("ORVI_CLIP_VIDEO", "ORVI_CLIP_VIRTUALCUT"));
        EXPECT_EQ(host.engine.currentTimeline, 0);
    }
}

TEST_F(Save, ATimelineLeftOutIsALossWhenItHoldsAClipOrATemplate) {
    // Static, because the lambdas below must capture nothing to convert to the plain function
    // pointer `Fill`.
    static constexpr ENGINE_CLIP_INFO kClip{.cnsTLEnd = kSecond, .dwClipType = TYPE_MASTER_VIDEO, .bValid = 1};
    using Fill = void (*)(standin::Timeline&);
    const std::tuple<const char*, Fill, HRESULT> cases[] = {
        {"tracks without clips",
         [](standin::Timeline& t) {
             t.Add(kVideoTrack);
             t.Add(kAudioTrack);
         },
         S_OK},
        {"empty records",
         [](standin::Timeline& t) {
             standin::Track& track = t.Add(kVideoTrack);
             track.Add({});
             track.Add({});
         },
         S_OK},
        {"a clip on a track of no kind", [](standin::Timeline& t) { t.Add(EngineTrackType::None).Add(kClip); },
         S_OK},
        {"a valid record of no kind", [](standin::Timeline& t) { t.Add(kVideoTrack).Add({.bValid = 1}); },
         S_FALSE},
        {"a clip after an empty track and an empty record",
         [](standin::Timeline& t) {
             t.Add(kAudioTrack);
             standin::Track& track = t.Add(kVideoTrack);
             track.Add({});
             track.Add(kClip);
         },
         S_FALSE},
        {"a 3D template",
         [](standin::Timeline& t) {
             t.template3D = std::make_shared<standin::Template3D>(ENGINE_3DTEMPLATE_INFO{});
         },
         S_FALSE},
    };
    for (const auto& [what, fill, result] : cases) {
        SCOPED_TRACE(what);
        // Timeline 0 plays 1, so timeline 2, which `fill` changes, is the one left out, and two
        // timelines are saved whatever the result. The reset also removes the content of the case
        // before.
        host.engine.timelines.assign(1, {});
        AddCut(0, 1);
        fill(host.engine.timelines.at(2));
        EXPECT_EQ(host->NewProject(), result);
        EXPECT_EQ(host.GetText().Xml().Count("TITLE/TIMELINE"), 2U);
        EXPECT_EQ(host.engine.currentTimeline, 0);
    }
}

TEST_F(Save, ATimelineIsLeftOutBesideACurrentOneThatIsNotTheFirstOrACutThatCannotBeSelected) {
    const auto clipOn = [&](std::size_t timeline) {
        host.engine.timelines.at(timeline)
            .Add(kAudioTrack)
            .Add({.cnsTLEnd = kSecond, .dwClipType = TYPE_AUDIO});
    };
    AddCut(3, 4);
    clipOn(4);
    // The capture starts from timeline 3, which plays 4, so the clip on 4 is saved and nothing is
    // lost. The clip put on 0 afterwards is out of reach and turns the result into S_FALSE.
    host.engine.currentTimeline = 3;
    ASSERT_EQ(host->NewProject(), S_OK);
    clipOn(0);
    EXPECT_EQ(host->NewProject(), S_FALSE);
    EXPECT_EQ(host.engine.currentTimeline, 3);

    // The current timeline has to go back to 0 as well, or the next capture would start at
    // timeline 3, which is empty after this reset.
    host.engine.timelines.assign(1, {});
    host.engine.currentTimeline = 0;
    AddCut(0, 77);
    AddCut(0, 2);
    ASSERT_EQ(host->NewProject(), S_OK);
    clipOn(2);
    EXPECT_EQ(host->NewProject(), S_FALSE);
    EXPECT_EQ(host.Count(HostCallback_NoTimeline), 2U);
}

TEST_F(Save, ATimelineLeftOutIsReadAtMostOnceForEachClipAndOnlyUntilItHoldsOne) {
    for (const std::size_t clips : {10U, 1000U}) {
        host.engine.timelines.assign(3, {});
        // No cut leads away from timeline 0, so 1 and 2 are both left out: 1 has to be searched to
        // its end, 2 only to its first clip. With 10 clips that makes 21 reads, with 1000 it makes
        // 2001.
        standin::Track& captured = host.engine.timelines.at(0).Add(kVideoTrack);
        standin::Track& empty = host.engine.timelines.at(1).Add(kVideoTrack);
        standin::Track& full = host.engine.timelines.at(2).Add(kVideoTrack);
        for (std::size_t clip = 0; clip < clips; ++clip) {
            // The type alone makes this record count as a clip: `bValid` is not set here, and the
            // result is still S_FALSE.
            const ENGINE_CLIP_INFO video{.cnsTLEnd = kSecond, .dwClipType = TYPE_MASTER_VIDEO};
            captured.Add(video);
            empty.Add({});
            full.Add(video);
        }
        Calls().Record();
        EXPECT_EQ(host->NewProject(), S_FALSE);
        // The captured clips and the empty records once each, and the first clip of the full timeline.
        EXPECT_EQ(Calls().Count("GetClipInfo"), clips + clips + 1) << clips;
        EXPECT_EQ(Calls().Count("GetClipCount"), 3U);
        // Once to know which one to capture and select again, and once after each selection of another.
        EXPECT_EQ(Calls().Count("GetCurrentTimeline"), 3U);
    }
}

TEST_F(Save, TheFormatComesFromTheEngineOrIsFourByThree) {
    host.engine.format.properties = {{ProjectProperty::UseZnvs, 1}, {ProjectProperty::ZnvsMode, 7}};
    const SavedXml saved = host.Save();
    EXPECT_EQ(saved.Value("INFORMATION/@ASPECTRATIO"), "16:9");
    EXPECT_EQ(saved.Value("INFORMATION/@USEZNVS"), "TRUE");
    EXPECT_EQ(saved.Value("INFORMATION/@ZNVSMODE"), "7");

    // Without this interface the ratio falls back to 4:3, although the engine's format has not
    // changed.
    Calls().Withhold(IKelvoProjectFormat::kIid);
    EXPECT_EQ(host.Save().Value("INFORMATION/@ASPECTRATIO"), "4:3");
}

TEST_F(Save, OnlyAFileThatWasWrittenIsAnnounced) {
    const Text path = host.sandbox.Write("project.xml", "old");
    EXPECT_EQ(host->SaveProjectFile(path.c_str()), E_FAIL) << "there is no document yet";
    ASSERT_EQ(host->NewProject(), S_OK);
    host->SetPackProject(1);
    EXPECT_EQ(host->SaveProjectFile(host.sandbox.Path("none/project.xml").c_str()), E_FAIL);
    EXPECT_EQ(host.Count(HostCallback_ProjectSaved), 0U);
    EXPECT_EQ(host.sandbox.Read("project.xml"), "old");

    ASSERT_EQ(host->SaveProjectFile(path.c_str()), S_OK);
    EXPECT_EQ(host.Count(HostCallback_ProjectSaved), 1U);
    EXPECT_EQ(SavedXml(host.sandbox.Read("project.xml")).Value("INFORMATION/@PACKPROJECT"), "TRUE");
    // The pack flag shows as TRUE in the saved file only; the text of the same document has FALSE.
    EXPECT_EQ(host.GetText().Xml().Value("INFORMATION/@PACKPROJECT"), "FALSE");
}

TEST_F(Save, ACaptureThatFailsHalfWayCannotBeSaved) {
    ASSERT_EQ(host->NewProject(), S_OK);
    // The first capture made a usable document. The second breaks off at this callback, and
    // GetText must then fail instead of handing out the earlier document or a half-made one.
    host.On(HostCallback_QueryCollectFolder, [](void*, void*) -> std::uint32_t { throw std::bad_alloc(); });

    EXPECT_EQ(host->NewProject(), E_OUTOFMEMORY);
    EXPECT_EQ(host.GetText().result, E_FAIL);
}

TEST_F(Save, WithoutAnEngineOnlyALegacyProjectIsMade) {
    const Text path = host.sandbox.Path("setting.xml");
    host->SetEngine(nullptr);

    EXPECT_EQ(host->NewProject(), E_FAIL);
    EXPECT_EQ(host.GetText().result, E_FAIL) << "no document was started";
    EXPECT_EQ(host->SaveKeyframeSetting(path.c_str(), 0), E_FAIL);
    EXPECT_FALSE(std::filesystem::exists(ToUtf8(path)));
    EXPECT_TRUE(host.Codes().empty());

    // A legacy project can be made without an engine, so its ratio is the same 4:3 that a capture
    // uses when the engine gives no format.
    ASSERT_EQ(host->NewLegacyProject(), S_OK);
    const SavedXml saved = host.GetText().Xml();
    EXPECT_EQ(saved.Value("@PROJECT_TYPE"), "2");
    EXPECT_EQ(saved.Value("INFORMATION/@ASPECTRATIO"), "4:3");
}

TEST_F(Save, AKeyframeSettingCarriesOneTimelineAndItsBuffer) {
    host.engine.timelines.resize(3);
    host.engine.timelines.at(1).Add(kAudioTrack).gain = 0.5F;
    const Text path = host.sandbox.Path("setting.xml");
    const std::uint8_t buffer[] = {4, 2};
    ASSERT_EQ(host->SetInfoBuffer(buffer, 2, InfoBuffer_KeyframeSetting), S_OK);

    // Only timelines 0 to 2 exist, so 9 fails, and the next call fails on the missing folder.
    // Neither failure keeps the third call from working.
    EXPECT_EQ(host->SaveKeyframeSetting(path.c_str(), 9), E_FAIL);
    EXPECT_EQ(host->SaveKeyframeSetting(host.sandbox.Path("none/setting.xml").c_str(), 1), E_FAIL);
    ASSERT_EQ(host->SaveKeyframeSetting(path.c_str(), 1), S_OK);
    EXPECT_EQ(host.engine.currentTimeline, 0);
    EXPECT_EQ(host.engine.mode, 1U);
    EXPECT_TRUE(host.Codes().empty());

    host.Restart();
    ASSERT_EQ(host->LoadKeyframeSetting(path.c_str(), 2), S_OK);
    std::uint8_t loaded[2] = {};
    // Starts at the length of `loaded`, which just holds the two bytes that were stored.
    std::uint32_t size = 2;
    EXPECT_EQ(host->GetInfoBufferOfKind(loaded, &size, InfoBuffer_KeyframeSetting), S_OK);
    EXPECT_THAT(loaded, ElementsAre(4, 2));
    EXPECT_EQ(host.engine.TrackAt(0, 2).gain, 0.5F);
    EXPECT_THAT(host.Codes(), ElementsAre(11, 1, 7));
}

}  // namespace
}  // namespace orvi::test
