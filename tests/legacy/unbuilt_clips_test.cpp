// Old projects store clips where no walk or builder goes. Each of them reaches the host with where it stood.
#include "legacy/old_project_fixture.h"

namespace orvi::test {
namespace {

using standin::Calls;
using testing::ElementsAre;
using testing::IsEmpty;

// Lets a test describe an old project and compare what the host was told about lost clips with
// texts from NotBuilt. The library stays the same for a whole test, while version and tracks are
// replaced from case to case.
class UnbuiltClipsTest : public OldProjectTest {
protected:
    // The library ID of the silent object. Clips that refer to it are never expected among the
    // reports.
    static constexpr int kSilence = 7;
    // 100 hours are 360,000 s, so this counts 10,000,000 units to the second. A clip that stops
    // one unit later is already too long.
    static constexpr Time kHundredHours = 3'600'000'000'000;

    // Appends to the library that the base class has set up, so the film and the song remain
    // available beside the silence.
    UnbuiltClipsTest() { project.library += AudioObjectXml(kSilence, u"AUDIO_DUMMY"); }

    // Start and stop are whole seconds. The transition covers exactly the time of the clip, and
    // losing the overlay is expected to yield one report, not a second one for the transition.
    static std::string Overlay(int id, int start, int stop) {
        return OldTrackXml("PIP", id, Clip(kFilm, start, stop) + Transition("place", start, stop));
    }

    // Gives a group any ID, which is needed for a third group or for groups whose composites are
    // written out one by one.
    static std::string Group(int id, std::string_view composites) {
        return ElementXml("GROUP", AttributeXml("ID", id), composites);
    }

    // The text the host receives for one lost clip. The track is the ID stored in the XML, not a
    // position among the tracks, so Overlay(9, 2, 3) is reported as track 9 at 2 s, the start of
    // the clip.
    static std::string NotBuilt(int track, int second) {
        return "not built: timeline 0, track " + std::to_string(track) + ", " + std::to_string(second) + " s";
    }
};

// Each case stores clips in a place that the layout of its version does not provide for. The load
// must succeed all the same, and each such clip must be reported exactly once, while clips that
// were built or are mere silence must not be mentioned.
TEST_F(UnbuiltClipsTest, EachShapeThatNoWalkBuildsReportsItsClipsWhereTheyStood) {
    // A main video that gets built, so its clip at 0 s must not turn up in the lists that go with
    // it.
    const std::string main = MainVideoXml(0, Clip(kFilm, 0, 4));
    // The dummy in front carries the track number for the effect behind it, hence the expected
    // report of track 4 at 5 s.
    const std::string title = DummyEffectXml("TITLE", 4) + OldEffectXml("title", 5 * kSecond, 8 * kSecond);
    // Two empty tracks that complete the layout without adding clips, and so without adding
    // reports.
    const std::string soundOfFixedLayout = OldTrackXml("AUDIO", 5) + OldTrackXml("AUDIO", 6);
    // The lists are in the order of the reports, which need not be that of the track numbers: in
    // the third group, track 5 comes before track 4. Among the time codes, those at 0 s and 5 s
    // start together with a main video clip and are taken, so only the one at 2 s is lost,
    // although it lies within the first clip. Where an object is missing from the library, the
    // clips of the silent object beside it stay unreported.
    const struct {
        const char* shape;
        const char* version;
        std::string groups;
        std::vector<std::string> lost;
    } cases[] = {
        {"a track behind an A track that is not its B track",
         "0700",
         OldGroupsXml(OldTrackXml("MVIDEO_A", 0, Clip(kFilm, 0, 4)) + Overlay(1, 1, 3),
                      OldTrackXml("MAUDIO_A", 2, Clip(kFilm, 0, 4)) +
                          OldTrackXml("AUDIO", 3, Clip(kSong, 2, 5)) +
                          OldTrackXml("AUDIO", 4, Clip(kSong, 6, 8))),
         {NotBuilt(0, 0), NotBuilt(1, 1), NotBuilt(2, 0), NotBuilt(3, 2)}},
        {"lone B tracks and a name of no role",
         "0700",
         OldGroupsXml(
             OldTrackXml("MVIDEO_B", 0, Clip(kFilm, 0, 4)) + OldTrackXml("SPARE", 1, Clip(kFilm, 5, 6)),
             OldTrackXml("MAUDIO_B", 2, Clip(kFilm, 1, 2))),
         {NotBuilt(0, 0), NotBuilt(1, 5), NotBuilt(2, 1)}},
        {"no library object, beside the silence of the dummy",
         "0700",
         OldGroupsXml({}, OldTrackXml("MAUDIO_A", 0, Clip(kNotInLibrary, 0, 4)) +
                              OldTrackXml("MAUDIO_B", 0, Clip(kSilence, 4, 6)) +
                              OldTrackXml("AUDIO", 1, Clip(kNotInLibrary, 2, 3) + Clip(kSilence, 5, 6))),
         {NotBuilt(0, 0), NotBuilt(1, 2)}},
        {"beyond 100 hours",
         "0700",
         OldGroupsXml(
             OldTrackXml("PIP", 1, OldClipXml(kFilm, kSecond, kHundredHours + 1) + Transition("place", 1, 2))),
         {NotBuilt(1, 1)}},
        {"the fixed layout's further overlays and composites",
         "0500",
         Group(0, OldCompositeXml(main + OldCompositeXml(Overlay(9, 2, 3)) + OldTrackXml("PIP", 3) +
                                  Overlay(11, 4, 5)) +
                      OldCompositeXml(Overlay(13, 6, 7))),
         {NotBuilt(9, 2), NotBuilt(11, 4), NotBuilt(13, 6)}},
        {"the fixed layout's particles",
         "0500",
         OldGroupsXml(main + OldTrackXml("PIP", 3, OldEffectXml("sparks", 2 * kSecond, 3 * kSecond))),
         {NotBuilt(3, 2)}},
        {"titles of a fixed layout's composite without a track",
         "0500",
         OldGroupsXml(main + title),
         {NotBuilt(4, 5)}},
        {"the same before version 300", "0200", OldGroupsXml(main + title), {NotBuilt(4, 5)}},
        {"a third track of the fixed main video",
         "0400",
         OldGroupsXml(OldCompositeXml(OldTrackXml("MVIDEO_A", 0, Clip(kFilm, 0, 4)) +
                                      OldTrackXml("MVIDEO_B", 0) + Overlay(7, 1, 2)) +
                      OldTrackXml("PIP", 3)),
         {NotBuilt(7, 1)}},
        {"a fixed main audio of one track",
         "0400",
         OldGroupsXml({}, OldCompositeXml(OldTrackXml("MAUDIO_A", 1, Clip(kFilm, 0, 4))) + soundOfFixedLayout) +
             OldGroupsXml({}, {}),
         {NotBuilt(1, 0)}},
        {"a fixed main audio of three tracks",
         "0400",
         OldGroupsXml(
             {}, OldCompositeXml(OldTrackXml("MAUDIO_A", 1, Clip(kFilm, 0, 4)) + OldTrackXml("MAUDIO_B", 1) +
                                 OldTrackXml("MAUDIO_B", 9, Clip(kFilm, 5, 6))) +
                     soundOfFixedLayout),
         {NotBuilt(9, 5)}},
        {"further audio composites",
         "0400",
         Group(0, OldCompositeXml({})) +
             Group(1, OldCompositeXml(MainAudioXml(1) +
                                      OldCompositeXml(OldTrackXml("AUDIO", 8, Clip(kSong, 1, 2))) +
                                      soundOfFixedLayout) +
                          OldCompositeXml(OldTrackXml("AUDIO", 7, Clip(kSong, 3, 4)))),
         {NotBuilt(8, 1), NotBuilt(7, 3)}},
        {"a template track, and time codes of the fixed layout",
         "0500",
         OldGroupsXml(
             main + OldCompositeXml(DummyEffectXml("TEMPLATE", 9) + OldEffectXml("template", 0, kSecond)) +
             OldCompositeXml(DummyEffectXml("TIMECODE", 25) + OldEffectXml("time code", kSecond, 2 * kSecond)) +
             OldTrackXml("PIP", 3) + DummyEffectXml("TITLE", 25) +
             OldEffectXml("time code", 2 * kSecond, 3 * kSecond)),
         {NotBuilt(9, 0), NotBuilt(25, 1), NotBuilt(25, 2)}},
        {"a template track of the registered layout",
         "0700",
         OldGroupsXml(main +
                      OldCompositeXml(DummyEffectXml("TEMPLATE", 9) + OldEffectXml("template", 0, kSecond))),
         {NotBuilt(9, 0)}},
        {"a third group",
         "0700",
         OldGroupsXml(main) + Group(2, OldCompositeXml(OldTrackXml("PIP", 5, Clip(kFilm, 1, 2)) + title)),
         {NotBuilt(5, 1), NotBuilt(4, 5)}},
        {"a time code that no main video clip takes, among others stored out of time order that clips take",
         "0700",
         OldGroupsXml(MainVideoXml(0, Clip(kFilm, 0, 4), Clip(kFilm, 5, 8)) +
                      OldCompositeXml(DummyEffectXml("TIMECODE", 25) +
                                      OldEffectXml("time code", 5 * kSecond, 6 * kSecond) +
                                      OldEffectXml("time code", 0, kSecond) +
                                      OldEffectXml("time code", 2 * kSecond, 3 * kSecond))),
         {NotBuilt(25, 2)}},
        {"effects of the audio group",
         "0700",
         OldGroupsXml(main, OldTrackXml("AUDIO", 1) +
                                OldCompositeXml(DummyEffectXml("TITLE", 4) +
                                                OldEffectXml("title", 3 * kSecond, 4 * kSecond)) +
                                DummyEffectXml("EFFECT", 3) + OldEffectXml("echo", kSecond, 2 * kSecond)),
         {NotBuilt(4, 3), NotBuilt(3, 1)}},
        {"what the fixed main audio holds besides its tracks, and the effects of the audio group",
         "0400",
         OldGroupsXml(
             {}, OldCompositeXml(OldTrackXml("MAUDIO_A", 1, Clip(kFilm, 0, 4)) + OldTrackXml("MAUDIO_B", 1) +
                                 OldCompositeXml(OldTrackXml("AUDIO", 8, Clip(kSong, 1, 2))) +
                                 DummyEffectXml("EFFECT", 3) + OldEffectXml("echo", 2 * kSecond, 3 * kSecond)) +
                     soundOfFixedLayout + DummyEffectXml("TITLE", 4) +
                     OldEffectXml("title", 5 * kSecond, 6 * kSecond)),
         {NotBuilt(8, 1), NotBuilt(3, 2), NotBuilt(4, 5)}},
        {"a third group of the fixed layout",
         "0500",
         OldGroupsXml(main) + Group(2, OldCompositeXml(OldTrackXml("AUDIO", 5, Clip(kSong, 1, 2)))),
         {NotBuilt(5, 1)}},
    };
    for (const auto& [shape, version, groups, lost] : cases) {
        // Names the shape in any failure, since the assertions are the same for all cases.
        SCOPED_TRACE(shape);
        project.version = version;
        project.tracks = groups;
        // Without this a case would also see the reports of the cases before it.
        host.reports = {};
        ASSERT_EQ(host.LoadText(project), S_OK);
        // Compares whole lists, so a surplus report, a missing one and a wrong order all fail.
        EXPECT_EQ(RejectedClips(), lost);
    }
}

// An overlay is inserted as a picture and an empty sound. The sound is not stored in the project,
// so failing to insert it must not be reported as a lost clip.
TEST_F(UnbuiltClipsTest, TheEmptySoundOfAnOverlayIsNoClipOfTheProject) {
    project.version = "0400";
    // The first insertion, the picture, still succeeds; the second is the one made to fail.
    Calls().FailNth("InsertClip", 2);

    ASSERT_EQ(Load(Overlay(3, 1, 3)), S_OK);

    // The picture remains on its track from 1 s to 3 s even though its sound could not be
    // inserted.
    EXPECT_EQ(Tracks()[3], "V 1-3");
    EXPECT_THAT(RejectedClips(), IsEmpty());
}

// The host aborts while the first title is announced. The load still returns S_OK, but nothing
// after that point may be announced or reported.
TEST_F(UnbuiltClipsTest, AnAbortEndsTheTitlesAndTheirReports) {
    project.version = "0200";
    // Answers from within the callback, so the abort takes effect during the load and not before
    // it.
    host.On(HostCallback_TemplateInfo,
            [&](void*, void*) { return host->AnswerLocateRequest(Locate_Abort, u""); });

    // The second title and the audio clip without a library object are bait: the one would cause
    // another announcement, the other a report, if the load went on.
    ASSERT_EQ(Load(OldTrackXml("PIP", 3) + DummyEffectXml("TITLE", 4) +
                       OldEffectXml("title", 5 * kSecond, 8 * kSecond) +
                       OldEffectXml("title", 8 * kSecond, 9 * kSecond),
                   OldTrackXml("AUDIO", 5) + OldTrackXml("AUDIO", 6, Clip(kNotInLibrary, 0, 1))),
              S_OK);

    // One call for two titles shows that the abort was heeded before the second.
    EXPECT_EQ(host.Count(HostCallback_TemplateInfo), 1U);
    EXPECT_THAT(RejectedClips(), IsEmpty());
}

}  // namespace
}  // namespace orvi::test
