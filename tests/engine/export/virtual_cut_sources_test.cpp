/*
 * Checks how the timeline behind a ten-second virtual cut is stretched to fill the cut when a
 * project is loaded, and when it is left as it is. LoadCutOf puts the tracks under test into
 * timeline 1 and loads a main track that plays it; Played then reads the clip records the engine
 * holds for that timeline.
 */
#include "engine/export/export_fixture.h"

namespace orvi::test {
namespace {

using testing::ElementsAre;

class VirtualCutSources : public ExportTest {
protected:
    /// A cut of ten seconds, behind another clip, plays a timeline of these tracks.
    void LoadCutOf(const std::string& tracks) {
        project.library += VirtualCutObjectXml(5, 1);
        project.title = TimelineXml(1, tracks);
        // The cut runs from second 1 to second 11, so an expected end of ten seconds can come from
        // its length but not from its end.
        Load(TrackXml(kVideoTrack, ClipXml("VIDEO", kFilm, 0, kSecond) +
                                       ClipXml("VIRTUALCUT", 5, kSecond, 11 * kSecond, R"( ID="1")")));
    }

    const ENGINE_CLIP_INFO& Played(std::size_t track, std::size_t clip = 0) {
        return host.engine.ClipAt(track, clip, 1).Info();
    }
};

TEST_F(VirtualCutSources, LastEndingClipOfTheLowestTrackIsLengthened) {
    const std::string last = ClipXml("VIDEO", kFilm, kSecond, 6 * kSecond, "",
                                     EffectXml("glow") + TransitionXml("POST", 5 * kSecond, 6 * kSecond));
    const std::string first = ClipXml("VIDEO", kFilm, 0, kSecond);
    // Tracks 1 and 3 both end at six seconds. The tie goes to the lower index, so track 3 keeps
    // its end.
    LoadCutOf(TrackXml(kVideoTrack, first) + TrackXml(kVideoTrack, first + last) + TrackXml(kVideoTrack) +
              TrackXml(kVideoTrack, last));

    EXPECT_THAT((std::vector{Played(0).cnsTLEnd, Played(1, 1).cnsTLEnd, Played(3).cnsTLEnd}),
                ElementsAre(kSecond, 10 * kSecond, 6 * kSecond));
    const VideoClipPart& video = Played(1, 1).video;
    EXPECT_EQ(video.PostTransition.cnsTLEnd, 10 * kSecond);
    // The transition's end moves with the clip, but the out point stays at the five seconds the
    // clip had. A template's out point grows too, as the next test shows.
    EXPECT_EQ(video.cnsOutPoint, 5 * kSecond);
    EXPECT_EQ(ViewOf(video.pwszFileName), film);
    EXPECT_STREQ(video.pEffects[0].FxID, "glow");
    EXPECT_EQ(host.engine.currentTimeline, 0);
}

TEST_F(VirtualCutSources, TemplateAlsoPlaysLonger) {
    LoadCutOf(TrackXml(kVideoTrack, ClipXml("TEMPLATE", 0, 0, kSecond)));
    EXPECT_EQ(std::pair(Played(0).cnsTLEnd, Played(0).templ.cnsOutPoint),
              std::pair(10 * kSecond, 10 * kSecond));
}

TEST_F(VirtualCutSources, NothingIsWrittenForALongEnoughTimelineOrOneThatEndsInACutOrIsEmpty) {
    // Exactly ten seconds already fills the cut. The second clip is itself a virtual cut, and the
    // last track has no clip.
    for (const std::string& clip : {ClipXml("VIDEO", kFilm, 0, 10 * kSecond),
                                    ClipXml("VIRTUALCUT", kNotInLibrary, 0, kSecond), std::string()}) {
        LoadCutOf(TrackXml(kVideoTrack, clip));
        EXPECT_EQ(standin::Calls().Count("SetClipInfo"), 0U) << clip;
        EXPECT_EQ(host.engine.currentTimeline, 0);
    }
}

}  // namespace
}  // namespace orvi::test
