// The main video and its sound, each stored as an A and a B track whose clips take turns on one engine track.
#include <initializer_list>
#include <string>
#include <vector>

#include "base/unicode.h"
#include "legacy/old_project_fixture.h"

namespace orvi::test {
namespace {

class MainRollsTest : public OldProjectTest {
protected:
    static constexpr const char* kWipe = "HOV_PlugIn.dll\\DSP_TR_Wipe";
    static constexpr const char* kFade = "HOV_PlugIn.dll\\DSP_TR_Fade";

    /// One-second clips of the film that begin at these seconds, each named after its start: "c3".
    static std::string Roll(const std::vector<int>& starts) {
        std::string clips;
        for (const int start : starts) {
            clips += Clip(kFilm, start, start + 1, {}, AttributeXml("NAME", "c" + std::to_string(start)));
        }
        return clips;
    }
};

TEST_F(MainRollsTest, RollsOfAnyLengthsAreBuiltInTurnsAndThenInOrder) {
    // The starts are chosen so that the built row plays second after second.
    const struct {
        const char* what;
        std::vector<int> a;
        std::vector<int> b;
    } shapes[] = {
        {"as long", {0, 2}, {1, 3}},           {"A one longer", {0, 2, 4}, {1, 3}},
        {"1 on A, 4 on B", {0}, {1, 2, 3, 4}}, {"1 on A, 3 on B", {0}, {1, 2, 3}},
        {"3 on A, 1 on B", {0, 2, 3}, {1}},    {"4 on A, none on B", {0, 1, 2, 3}, {}},
        {"none on A, 3 on B", {}, {0, 1, 2}},
    };
    for (const char* version : {"0700", "0500"}) {
        project.version = version;
        for (const auto& [what, a, b] : shapes) {
            SCOPED_TRACE(std::string(version) + ", " + what);
            ASSERT_EQ(Load(MainVideoXml(0, Roll(a), Roll(b)), MainAudioXml(1, Roll(a), Roll(b))), S_OK);

            const auto count = static_cast<Time>(a.size() + b.size());
            std::string row;
            std::vector<std::string> inserts;
            for (int track = 0; track < 2; ++track) {
                for (Time clip = 0; clip < count; ++clip) {
                    if (track == 0) {
                        row += " " + Seconds(clip * kSecond, (clip + 1) * kSecond);
                    }
                    inserts.push_back("InsertClip(" + std::to_string(track) + ", " + std::to_string(clip) +
                                      ")");
                }
            }
            ASSERT_GE(Tracks().size(), 2U);
            EXPECT_EQ(Tracks()[0], "V" + row);
            EXPECT_EQ(Tracks()[1], "A" + row);
            EXPECT_EQ(standin::Calls().Lines({"InsertClip"}), inserts);
            // Each sound finds its own picture at its position.
            for (std::size_t clip = 0; clip < host.engine.TrackAt(1).clips.size(); ++clip) {
                const auto* sound = host.engine.ClipAt(1, clip).UserData<AudioUserData>();
                EXPECT_EQ(ToUtf8(ReadField(sound->szAlias)), "c" + std::to_string(clip));
            }
        }
    }
}

TEST_F(MainRollsTest, AClipPastThePairsKeepsTheTransitionsOfItsTrackAndChangesNoOtherClip) {
    const std::string b = Clip(kFilm, 1, 4) + Clip(kFilm, 4, 7) + Transition("x", 1, 2) +
                          Transition("w", 3, 4) + Transition("z", 4, 5) + Transition("v", 6, 7);
    for (const char* version : {"0700", "0500"}) {
        SCOPED_TRACE(version);
        project.version = version;

        ASSERT_EQ(Load(MainVideoXml(0, Clip(kFilm, 0, 2), b)), S_OK);

        ASSERT_EQ(Tracks()[0], "V 0-2 1-4 4-7");
        // The transition into a B clip goes to its A clip; the second B clip has none, so "z" goes nowhere.
        EXPECT_EQ(Describe(VideoAt(0, 0).PostTransition), "x 1-2");
        EXPECT_EQ(Describe(VideoAt(0, 1).PostTransition), "w 3-4");
        EXPECT_EQ(Describe(VideoAt(0, 2).PostTransition), "v 6-7");
        EXPECT_EQ(Describe(VideoAt(0, 2).PreTransition), "none");
    }
}

TEST_F(MainRollsTest, ClipsStoredOutOfTimeOrderKeepTheirTransitionsThroughTwoSaves) {
    // Each roll is stored late clip first; the wipe and the fade lie on the B track, where each begins a clip.
    const std::string a = Clip(kFilm, 6, 10) + Clip(kFilm, 0, 4);
    const std::string b =
        Clip(kFilm, 3, 7) + Clip(kFilm, 9, 12) + Transition(kWipe, 3, 4) + Transition(kFade, 9, 10);
    const auto fade = [](std::string_view name, int from, int to) {
        return ParamXml(name, "", "FLOAT", LinearXml(from * kSecond, "0") + LinearXml(to * kSecond, "1"));
    };
    // The sound fades in with the film, and out into the sound that the wipe leads to.
    const std::string sound =
        OldEffectXml("volume", 0, 0, fade("CROSSFADEIN", 0, 1) + fade("CROSSFADEOUT", 3, 4));
    const std::string audioA = Clip(kFilm, 6, 10, sound) + Clip(kFilm, 0, 4, sound);
    const std::string audioB = Clip(kFilm, 3, 7) + Clip(kFilm, 9, 12);
    for (const char* version : {"0700", "0500"}) {
        SCOPED_TRACE(version);
        project.version = version;
        ASSERT_EQ(Load(MainVideoXml(0, a, b), MainAudioXml(1, audioA, audioB)), S_OK);
        for (int load = 0; load < 3; ++load) {
            SCOPED_TRACE(load == 0 ? "as stored" : load == 1 ? "saved once" : "saved twice");
            ASSERT_GE(Tracks().size(), 2U);
            EXPECT_EQ(Tracks()[0], "V 0-4 3-7 6-10 9-12");
            EXPECT_EQ(Tracks()[1], "A 0-4 3-7 6-10 9-12");
            EXPECT_EQ(Describe(VideoAt(0, 0).PostTransition), std::string(kWipe) + " 3-4");
            EXPECT_EQ(Describe(VideoAt(0, 1).PostTransition), "none");
            EXPECT_EQ(Describe(VideoAt(0, 2).PostTransition), std::string(kFade) + " 9-10");
            const AudioClipPart& first = host.engine.ClipAt(1, 0).Info().audio;
            EXPECT_EQ(Describe(first.PreTransition), "KELVO_AudTr_LinearFade 0-1");
            EXPECT_EQ(Describe(first.PostTransition), "KELVO_AudTr_LinearFade 3-4");
            EXPECT_EQ(Describe(host.engine.ClipAt(1, 2).Info().audio.PreTransition), "none");
            ASSERT_EQ(host.LoadText(host.SaveText()), S_OK);
        }
    }
}

TEST_F(MainRollsTest, AVideoClipStoredOutOfTimeOrderIsHeardAsTheSoundThatTakesItsPlace) {
    // The late clip plays its twelve seconds three times as fast, which only a clip that is not heard may.
    const std::string video =
        Clip(kFilm, 6, 10, {}, AttributeXml("MEDIASTOP", 12 * kSecond)) + Clip(kFilm, 0, 4);
    const std::string mute = AttributeXml("MUTE", "TRUE");
    const struct {
        const char* what;
        std::string sound;
        Time lateOutPoint;
    } cases[] = {
        {"in time order", Clip(kFilm, 0, 4) + Clip(kFilm, 6, 10, {}, mute), 12 * kSecond},
        {"as the video", Clip(kFilm, 6, 10, {}, mute) + Clip(kFilm, 0, 4), 12 * kSecond},
        {"heard", Clip(kFilm, 0, 4, {}, mute) + Clip(kFilm, 6, 10), 8 * kSecond - 1000},
    };
    for (const char* version : {"0700", "0500"}) {
        project.version = version;
        for (const auto& [what, sound, lateOutPoint] : cases) {
            SCOPED_TRACE(std::string(version) + ", sound " + what);
            ASSERT_EQ(Load(MainVideoXml(0, video), MainAudioXml(1, sound)), S_OK);

            ASSERT_EQ(Tracks()[0], "V 0-4 6-10");
            EXPECT_EQ(VideoAt(0, 0).cnsOutPoint, 4 * kSecond);
            EXPECT_EQ(VideoAt(0, 1).cnsOutPoint, lateOutPoint);
        }
    }
}

TEST_F(MainRollsTest, ClipsThatStartTogetherKeepTheirStoredOrder) {
    const auto named = [](int start, std::string_view name) {
        return Clip(kFilm, start, start + 1, {}, AttributeXml("NAME", name));
    };
    // More of them than a sort that keeps no order would leave as they are.
    std::string a = named(5, "late");
    std::vector<std::string> expected;
    for (int clip = 0; clip < 40; ++clip) {
        const std::string name = "c" + std::to_string(clip);
        a += named(0, name);
        expected.push_back(name);
    }
    expected.insert(expected.begin() + 1, "b");
    expected.emplace_back("late");

    ASSERT_EQ(Load(MainVideoXml(0, a, named(0, "b"))), S_OK);

    std::vector<std::string> names;
    for (const standin::Clip& clip : host.engine.TrackAt(0).clips) {
        names.push_back(ToUtf8(ReadField(clip.UserData<VideoUserData>()->szAlias)));
    }
    EXPECT_EQ(names, expected);
}

}  // namespace
}  // namespace orvi::test
