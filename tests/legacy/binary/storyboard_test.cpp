// The clips that a storyboard gives when its media are there.
#include <limits>

#include "legacy/binary/binary_fixture.h"
#include "orvi/engine/user_data.h"
#include "support/module_standins.h"

namespace orvi::test {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

using Storyboard = BinaryFixture;

// Scenes carry no start time of their own here: each begins where the one before ends. The film
// plays 2 to 12 s of its file and fills 0-10, the photo 10-14, the colour 14-20 and the scene
// without a medium 20-21. The two other chunks between the film and the photo take up no time and
// give no clip.
TEST_F(Storyboard, ScenesLieEndToEndWithTheirOwnSound) {
    const Text photo = host.sandbox.Write("photo.jpg");
    const std::string halfGain = AudioChunk{.gain = 0.5F}.AsEntry();
    ASSERT_EQ(Load(SceneChunk(film, 2 * kSecond, 12 * kSecond,
                              FlagsChunk(1) + halfGain + NumberChunk(0x2009, kSecond)) +
                   ChunkOf(0x4000, AnsiChunk(0x400B, film)) + ChunkOf(0x2000, {}) +
                   SceneChunk(photo, 0, 4 * kSecond, halfGain) + ColorSceneChunk(0xFF8000, 6 * kSecond) +
                   SceneChunk({}, 0, kSecond)),
              S_OK);

    EXPECT_EQ(host.engine.timelines[0].tracks.size(), 20U);
    EXPECT_THAT(ClipsOn(kMainVideo),
                ElementsAre(Placed{"film.mp4", 0, 10, 2, 12}, Placed{"photo.jpg", 10, 14, 0, 4},
                            Placed{"RGB(255,128,0)", 14, 20}, Placed{"", 20, 21}));
    // The scene's begin comes from its number chunk, one second, and not from the in point of two.
    // No scene end is stored, and the value equals the out point of 12 s.
    EXPECT_EQ(InfoAt(kMainVideo, 0).video.cnsSceneBegin, kSecond);
    EXPECT_EQ(InfoAt(kMainVideo, 0).video.cnsSceneEnd, 12 * kSecond);
    EXPECT_EQ(InfoAt(kMainVideo, 0).video.StretchMode, EngineStretchMode::Stretch);
    EXPECT_EQ(InfoAt(kMainVideo, 1).video.StretchMode, EngineStretchMode::PreserveAspectRatio);
    // The colour's name is built from the same value: FF, 80 and 00 are the 255, 128 and 0 of
    // "RGB(255,128,0)".
    EXPECT_EQ(InfoAt(kMainVideo, 2).video.dwColor, 0xFF8000U);
    const VideoUserData& userData = *host.engine.ClipAt(kMainVideo, 0).UserData<VideoUserData>();
    EXPECT_EQ(ReadField(userData.szAlias), u"film.mp4");
    EXPECT_EQ(ReadField(userData.szOriginalFileName), film);

    EXPECT_THAT(ClipsOn(kMainAudio), ElementsAre(Placed{"", 0, 10, 2, 12}, Placed{"", 10, 14, 0, 4},
                                                 Placed{"", 14, 20}, Placed{"", 20, 21}));
    // The film and the photo store the same half gain, but only the film's sound keeps it. The
    // photo still gets a clip on the sound track, with a gain of zero, so the clips of both main
    // tracks stay paired by index.
    EXPECT_EQ(InfoAt(kMainAudio, 0).audio.fGain, 0.5F);
    EXPECT_EQ(InfoAt(kMainAudio, 1).audio.fGain, 0);
    EXPECT_THAT(host.TextsOf(HostCallback_LocateFile),
                ElementsAre(ToUtf8(film), "", ToUtf8(photo), "", "", ""));
}

TEST_F(Storyboard, TracksThatTheEngineKeepsAreUsedAsTheyAre) {
    const std::string project =
        SceneChunk(film, 0, kSecond) + AudioChunk{song, 0, kSecond, 0, kSecond}.AsClip();
    ASSERT_EQ(Load(project), S_OK);
    // The engine that cannot clear keeps the tracks, and the clips, of the first load.
    standin::Calls().Fail("ResetTimeline");
    standin::Calls().Fail("ClearProject");
    ASSERT_EQ(Load(project), S_OK);

    // The count stays at 20, so the second load adds no tracks beside the kept ones. The two clips
    // on each track are one from each load.
    EXPECT_EQ(host.engine.timelines[0].tracks.size(), 20U);
    EXPECT_EQ(ClipsOn(kMainVideo).size(), 2U);
    EXPECT_EQ(ClipsOn(kStandaloneAudio).size(), 2U);
}

// Ten seconds of film divided by the ratio give the length: 10 / 2 = 5, 10 / 0.5 = 20 and 10 /
// 1.25 = 8. Zero, negative, infinite and NaN ratios can't be divided by sensibly, so the clip
// keeps its ten seconds and its sound.
TEST_F(Storyboard, TheSpeedSetsTheLengthAndMutesBeyondItsLimits) {
    using Limits = std::numeric_limits<float>;
    const struct {
        float ratio;
        Time seconds;
        std::uint32_t mute;
    } cases[] = {{2, 5, 1},
                 {0.5F, 20, 1},
                 {1.25F, 8, 0},
                 {0, 10, 0},
                 {-2, 10, 0},
                 {Limits::infinity(), 10, 0},
                 {Limits::quiet_NaN(), 10, 0}};
    for (const auto& [ratio, seconds, mute] : cases) {
        ASSERT_EQ(Load(SceneChunk(film, 0, 10 * kSecond, SpeedChunk(ratio))), S_OK);
        EXPECT_EQ(InfoAt(kMainVideo, 0).cnsTLEnd, seconds * kSecond) << ratio;
        EXPECT_EQ(host.engine.ClipAt(kMainAudio, 0).mute, mute) << ratio;
    }
}

// The clips go in scene by scene, picture before sound, so the second insertion is the first
// scene's sound. The second scene's sound then sits at index 0 of its track, and a mute applied by
// scene number would silence the third scene instead.
TEST_F(Storyboard, ARefusedClipDoesNotShiftTheMutes) {
    standin::Calls().FailNth("InsertClip", 2);
    ASSERT_EQ(Load(SceneChunk(film, 0, kSecond) + SceneChunk(film, 0, 4 * kSecond, SpeedChunk(4)) +
                   SceneChunk(film, 0, kSecond)),
              S_OK);

    EXPECT_EQ(host.Count(HostCallback_ClipRejected), 1U);
    // Four seconds at four times the speed fill one second, 1-2, while the in and out points still
    // span all four.
    EXPECT_THAT(ClipsOn(kMainAudio), ElementsAre(Placed{"", 1, 2, 0, 4}, Placed{"", 2, 3, 0, 1}));
    EXPECT_EQ(host.engine.ClipAt(kMainAudio, 0).mute, 1U);
    EXPECT_EQ(host.engine.ClipAt(kMainAudio, 1).mute, 0U);
}

TEST_F(Storyboard, EffectsWaitForTheOneBeforeAndThoseLeftOutAreReported) {
    ModuleStandins modules(host.sandbox);
    modules.AddEffectParameter("HOV_PlugIn.dll\\DSP_VI_Blur", PlugInParamType::Float, 0.25F);
    const auto scene = [&](std::uint32_t flags, int effect, Time end) {
        return SceneChunk(film, 0, 2 * kSecond, FlagsChunk(flags) + EffectChunk(effect, end * kSecond));
    };
    // Each scene lasts two seconds, so they start at 0, 2, 4 and so on. Blur holds the effect
    // track from 0 to 5. Emboss would lie at 2-3, within Blur, and is left out. Swing is stored at
    // 4-6 and loses its first second, which gives 5-6.
    ASSERT_EQ(Load(scene(64, 500, 5) + scene(64, 501, 1) + scene(64, 505, 2) + scene(64, 499, 2) +
                   scene(2, 520, 2) + scene(2, 519, 2) + scene(64, -1, -3)),
              S_OK);

    EXPECT_THAT(ClipsOn(kEffects), ElementsAre(Placed{"", 0, 5}, Placed{"", 5, 6}));
    EXPECT_STREQ(InfoAt(kEffects, 0).effect.FxID, "HOV_PlugIn.dll\\DSP_VI_Blur");
    EXPECT_EQ(InfoAt(kEffects, 0).effect.dwParamCount, 1U);
    EXPECT_STREQ(InfoAt(kEffects, 1).effect.FxID, "HOV_PlugIn.dll\\DSP_VI_Swing");
    // With flag 2 the effect goes into the scene's own video clip and takes no place on the effect
    // track, so it has nothing to wait for.
    ASSERT_EQ(EffectsOf(InfoAt(kMainVideo, 4)).size(), 1U);
    EXPECT_STREQ(EffectsOf(InfoAt(kMainVideo, 4)).front().FxID, "HOV_PlugIn.dll\\DSP_CO_ColorAdj");
    // Number 519 leaves its clip without an effect, yet it is missing from the notices below: not
    // each number that gives nothing is reported.
    EXPECT_THAT(EffectsOf(InfoAt(kMainVideo, 5)), IsEmpty());
    // Emboss would end while Blur plays; a number without an effect is named as stored.
    EXPECT_THAT(host.Notices(HostNotice_EffectUnknown),
                ElementsAre("HOV_PlugIn.dll\\DSP_VI_Emboss", "499", "-1"));
}

TEST_F(Storyboard, PlugInThatGivesItsDefaultsIsDestroyedWithoutAShutdown) {
    ModuleStandins modules(host.sandbox);
    modules.AddEffectParameter("HOV_PlugIn.dll\\DSP_VI_Blur", PlugInParamType::Float, 0.25F);
    // Empties the journal so that what is read later comes from the load alone.
    modules.ClearJournal();

    ASSERT_EQ(Load(SceneChunk(film, 0, 2 * kSecond, FlagsChunk(64) + EffectChunk(500, 2 * kSecond))), S_OK);

    // One parameter shows that the plug-in was really asked for its defaults; without this, the
    // calls checked below could belong to a plug-in that gave nothing.
    ASSERT_EQ(InfoAt(kEffects, 0).effect.dwParamCount, 1U);
    const std::vector<std::string> calls = modules.Calls(kPlugInHostModule);
    const auto created = std::ranges::find(calls, "CreatePlugIn HOV_PlugIn.dll\\DSP_VI_Blur");
    // This must stop the test when nothing is found, because `created + 1` below would step past
    // the end of the vector.
    ASSERT_NE(created, calls.end());
    EXPECT_THAT(std::vector(created + 1, calls.end()), ElementsAre("DestroyPlugIn"));
}

// A sound that must wait loses the part that it waits through, and it is left out when nothing
// remains. Its out point is also cut to the length of its file: the jingle's stored 4 becomes 3.
TEST_F(Storyboard, AddedSoundWaitsForTheOneBeforeAndEndsWithItsFile) {
    const Text jingle = Medium("jingle.wav", 3 * kSecond);
    const auto scene = [&](const Text& path, Time end, Time in, Time out, std::string_view more = {}) {
        const AudioChunk sound{
            .path = path, .begin = kSecond / 2, .end = end * kSecond, .in = in * kSecond, .out = out * kSecond};
        return SceneChunk(film, 0, 4 * kSecond, sound.AsAddedSound().append(more));
    };
    // The speed of the fourth scene halves its picture to 12-14 but not its added sound, which
    // still ends six seconds after the scene's start, at 18. The jingle stored at 14.5 would
    // therefore start 3.5 seconds into a file of three.
    ASSERT_EQ(Load(scene(song, 6, 0, 6) +                  // 0-4
                   scene(song, 1, 0, 1) +                  // 4-8, wholly covered
                   scene(song, 6, 0, 6) +                  // 8-12
                   scene(song, 6, 1, 20, SpeedChunk(2)) +  // 12-14, two seconds late
                   scene(jingle, 8, 0, 3) +                // 14-18, later than its file is long
                   scene(jingle, 4, 2, 4)),                // 18-22
              S_OK);

    EXPECT_THAT(ClipsOn(kSceneAudio),
                ElementsAre(Placed{"song.wav", 0, 6, 0, 6}, Placed{"song.wav", 8, 14, 0, 6},
                            Placed{"song.wav", 14, 18, 2, 10}, Placed{"jingle.wav", 18, 20, 2, 3}));
    // The two that are left out are named where the project stores them.
    EXPECT_THAT(NotBuilt(), ElementsAre(Place{kSceneAudio, 4.5}, Place{kSceneAudio, 14.5}));
    EXPECT_EQ(host.Count(HostCallback_ClipRejected), 2U);
}

TEST_F(Storyboard, TheHostLearnsOfEachUnlistedMediumThatAClipPlaysOnce) {
    const Text jingle = Medium("jingle.wav", kSecond);
    const Text voice = host.sandbox.Write("voice.wav");
    const auto scene = [&](const Text& path, Time end) {
        return SceneChunk(film, 0, 4 * kSecond,
                          AudioChunk{.path = path, .end = end, .out = end}.AsAddedSound());
    };
    // The host refuses the listed film in the media check. The jingle would begin where the song before it
    // ends, past the end of its file, so no clip plays it.
    host.Answer(HostCallback_ConfirmMedia, 0);
    ASSERT_EQ(Load(LibraryChunk({film}) + scene(song, 6 * kSecond) + scene(jingle, 4 * kSecond) +
                   AudioChunk{voice, 0, kSecond, 0, kSecond}.AsClip()),
              S_OK);

    EXPECT_THAT(ClipsOn(kSceneAudio), ElementsAre(Placed{"song.wav", 0, 6, 0, 6}));
    EXPECT_THAT(NotBuilt(), ElementsAre(Place{kSceneAudio, 4}));
    // The film is named once although both scenes play it, and the jingle is absent because its
    // clip was not built.
    EXPECT_THAT(host.TextsOf(HostCallback_MediaSource), ElementsAre(ToUtf8(film), ToUtf8(song), ToUtf8(voice)));
}

// The wait depends on reading back the end of the clip before. When that fails, the second scene's
// effect and sound go in at their stored start of 4 s, overlapping the first ones, which end at 6
// s, and are not dropped.
TEST_F(Storyboard, ClipsWaitForNoneThatTheEngineWillNotGive) {
    standin::Calls().Fail("GetClipInfo");
    const AudioChunk sound{.path = song, .end = 6 * kSecond, .out = 6 * kSecond};
    const std::string scene = SceneChunk(
        film, 0, 4 * kSecond, EffectChunk(500, 6 * kSecond) + sound.AsAddedSound() + FlagsChunk(64 | 1U << 26));
    ASSERT_EQ(Load(scene + scene), S_OK);

    EXPECT_THAT(ClipsOn(kEffects), ElementsAre(Placed{"", 0, 6}, Placed{"", 4, 10}));
    EXPECT_THAT(ClipsOn(kSceneAudio),
                ElementsAre(Placed{"song.wav", 0, 6, 0, 6}, Placed{"song.wav", 4, 10, 0, 6}));
}

// Speed is held between half and double. Nine seconds of sound in a two-second place are cut to 2
// * 2 = 4, so the out point moves. One second stretched over ten may last only 1 / 0.5 = 2, so the
// end moves from 14 to 6. A clip of no length stays as stored, without a division by its zero
// duration.
TEST_F(Storyboard, StandaloneSoundKeepsToTheSpeedLimitsAndHasOneFade) {
    ASSERT_EQ(Load(AudioChunk{song, kSecond, 3 * kSecond, 0, 9 * kSecond, 6, 0.25F, 100, 200}.AsClip() +
                   AudioChunk{song, 4 * kSecond, 14 * kSecond, kSecond, 2 * kSecond, 4, 1, 100, 200}.AsClip() +
                   AudioChunk{song, 20 * kSecond, 20 * kSecond, 0, kSecond}.AsClip()),
              S_OK);

    EXPECT_THAT(ClipsOn(kStandaloneAudio),
                ElementsAre(Placed{"song.wav", 1, 3, 0, 4}, Placed{"song.wav", 4, 6, 1, 2},
                            Placed{"song.wav", 20, 20, 0, 1}));
    const auto sound = [&](std::size_t clip) {
        const AudioClipPart& audio = InfoAt(kStandaloneAudio, clip).audio;
        return std::tuple(audio.fGain, audio.bApplyFadIn, audio.cnsFadeInDuration, audio.bApplyFadOut,
                          audio.cnsFadeOutDuration);
    };
    // Both clips store a fade in of 100 and a fade out of 200, but each gets just one. The fade
    // that is not applied has its duration set to zero as well.
    EXPECT_THAT(sound(0), testing::FieldsAre(0.25F, 1U, 100, 0U, 0));
    EXPECT_THAT(sound(1), testing::FieldsAre(1.0F, 0U, 0, 1U, 200));
    EXPECT_EQ(ReadField(host.engine.ClipAt(kStandaloneAudio, 0).UserData<AudioUserData>()->szAlias),
              u"song.wav");
}

TEST_F(Storyboard, ASavedImportLoadsWithTheSameClips) {
    ASSERT_EQ(Load(SceneChunk(film, kSecond, 3 * kSecond, FlagsChunk(64) + EffectChunk(500, kSecond)) +
                   ColorSceneChunk(0xFF8000, kSecond) + AudioChunk{song, 0, kSecond, 0, kSecond}.AsClip()),
              S_OK);
    ASSERT_EQ(host.LoadText(host.SaveText()), S_OK);

    // The colour clip comes back without a name, just as a scene without a medium would look, so
    // the check of its colour is what tells the two apart.
    EXPECT_THAT(ClipsOn(kMainVideo), ElementsAre(Placed{"film.mp4", 0, 2, 1, 3}, Placed{"", 2, 3}));
    EXPECT_EQ(InfoAt(kMainVideo, 1).video.dwColor, 0xFF8000U);
    EXPECT_THAT(ClipsOn(kMainAudio), ElementsAre(Field(&Placed::end, 2), Field(&Placed::end, 3)));
    EXPECT_THAT(ClipsOn(kEffects), ElementsAre(Placed{"", 0, 1}));
    EXPECT_THAT(ClipsOn(kStandaloneAudio), ElementsAre(Placed{"song.wav", 0, 1, 0, 1}));
}

TEST_F(Storyboard, ASavedImportSavesToItselfWithTheNamesOfItsColours) {
    // The library lists the film only: the scene's added sound and the music are not in it.
    const Text voice = Medium("voice.wav", 4 * kSecond);
    const std::string addedSound = AudioChunk{.path = voice, .end = kSecond, .out = kSecond}.AsAddedSound();
    ASSERT_EQ(
        Load(LibraryChunk({film}) + ColorSceneChunk(0xFF8000, kSecond) +
             SceneChunk(film, 0, 2 * kSecond, addedSound) + AudioChunk{song, 0, kSecond, 0, kSecond}.AsClip()),
        S_OK);
    host.HandBackMedia();
    const std::string first = host.SaveText();
    // Drops the reports of the import, so that those gathered from here on belong to the load of
    // the saved text.
    host.reports = {};
    ASSERT_EQ(host.LoadText(first), S_OK);
    host.HandBackMedia();
    // Comparing inside EXPECT_TRUE keeps a failure from printing both whole texts.
    EXPECT_TRUE(host.SaveText() == first) << "the second save differs from the first";

    const SavedXml saved(first);
    EXPECT_THAT(saved.Values("LIBRARY/COLORSLOT/COLOROBJECT/@NAME"), ElementsAre("RGB(255,128,0)"));
    EXPECT_THAT(saved.Values("LIBRARY/AUDIOSLOT/AUDIOOBJECT[MUTE=FALSE]/@NAME"),
                ElementsAre("voice.wav", "song.wav"));
    EXPECT_EQ(saved.Value("TITLE/TIMELINE/TRACK/CLIP[NAME=RGB(255,128,0)]/@USERDATATYPE"), "17");
    // The engine now holds the clips of the reloaded text. The music has a key of full volume at
    // its start and another at its end, one second later.
    EXPECT_EQ(host.engine.ClipAt(kStandaloneAudio, 0).volumeKeys,
              (std::vector<standin::VolumeKey>{{0, 1}, {kSecond, 1}}));
}

}  // namespace
}  // namespace orvi::test
