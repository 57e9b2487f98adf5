#include <string>
#include <utility>

#include <gmock/gmock.h>

#include "orvi/engine/user_data.h"
#include "support/old_project_xml.h"
#include "support/test_host.h"

namespace orvi::test {
namespace {

using standin::Calls;
using testing::IsEmpty;
using Keys = std::vector<standin::VolumeKey>;
using Range = std::pair<Time, Time>;
using Ranges = std::vector<Range>;

// A second is 10,000,000 units, so a media start of 2 s is saved as "20000000".
constexpr Time s = kSecond;

// The tracks of `Project`, and the objects of the fixture's library.
constexpr int kMainAudio = 1;
constexpr int kMusic = 2;
// The values are the ids of the objects in the library, 0 to 6. A test that adds an object must
// take an id above these, such as 20 or kOtherCut + 1, or two objects would share one id.
enum Object { kFilm, kSong, kLost, kDummy, kSmartSound, kCut, kOtherCut };

// The keys are written in the order given, and the parameter's own value stays empty, since the
// values are in the keys.
std::string KeysXml(std::string_view name, std::initializer_list<std::pair<Time, const char*>> keys) {
    std::string linear;
    for (const auto& [time, value] : keys) {
        linear += LinearXml(time, value);
    }
    return ParamXml(name, "", "FLOAT", linear);
}

// The rise from 0 to 1 serves for fade-outs too, because the tests compare only the times of a
// fade. Under the name KEYFRAME the two values do matter: they are the volumes expected in the
// engine.
std::string FadeXml(std::string_view name, Time from, Time to) {
    return KeysXml(name, {{from, "0"}, {to, "1"}});
}

std::string SoundXml(const std::string& params, std::string_view attributes = {}) {
    return OldEffectXml("volume", 0, 0, params, attributes);
}

std::string MediaRangeXml(Time start, Time stop) {
    return AttributeXml("MEDIASTART", start) + AttributeXml("MEDIASTOP", stop);
}

// Reads the audio part of the clip record. A SmartSound clip keeps its data in the smartSound
// part, so this range says nothing about one.
Range MediaRange(const standin::Clip& clip) {
    return {clip.Info().audio.cnsInPoint, clip.Info().audio.cnsOutPoint};
}

Text FileOf(const standin::Clip& clip) {
    return Text(ViewOf(clip.Info().audio.pwszFileName));
}

Text AliasOf(const standin::Clip& clip) {
    return Text(ReadField(clip.UserData<AudioUserData>()->szAlias));
}

// The clips of one timeline, as XML for each track. A member that is left out gives a track
// without clips. The same type describes the main timeline and, through TimelineXml, the timeline
// that a virtual cut plays.
struct Tracks {
    std::string video;
    std::string audioA;
    std::string audioB;
    std::string music;

    // The order and numbers must agree with kMainAudio and kMusic: main video is 0, main audio
    // with its A and B parts is 1, music is 2. A further audio track without clips follows as 3.
    std::string Xml() const {
        return OldGroupsXml(MainVideoXml(0, video), MainAudioXml(kMainAudio, audioA, audioB) +
                                                        OldTrackXml("AUDIO", kMusic, music) +
                                                        OldTrackXml("AUDIO", 3));
    }
};

class OldAudioTest : public testing::Test {
protected:
    ProjectXml Project(const Tracks& tracks, std::string version = "0700") const {
        return {.version = std::move(version), .library = library, .tracks = tracks.Xml()};
    }

    /// Audio 1 and 2 end up as tracks 6 and 7.
    ProjectXml FixedProject(const std::string& audio1, const std::string& audio2 = {}) const {
        // The tracks are numbered 0 and 1 in the XML, but tests look them up under the engine's
        // numbers, and the media range in a saved project is found under those too.
        return {.version = "0400",
                .library = library,
                .tracks = OldGroupsXml({}, OldTrackXml("AUDIO", 0, audio1) + OldTrackXml("AUDIO", 1, audio2))};
    }

    // The ranges come in the order in which the engine's track holds its clips, so comparing the
    // result checks that order as well as the times.
    Ranges RangesOf(std::size_t track, std::size_t timeline = 0) {
        Ranges ranges;
        for (const standin::Clip& clip : host.engine.TrackAt(track, timeline).clips) {
            ranges.emplace_back(clip.Info().cnsTLBegin, clip.Info().cnsTLEnd);
        }
        return ranges;
    }

    /// What each clip of the track plays, where none of them has a file.
    Ranges MediaRangesWithoutFile(std::size_t track) {
        Ranges ranges;
        for (const standin::Clip& clip : host.engine.TrackAt(track).clips) {
            // This check is not fatal: a clip that does have a file is reported as a failure, and
            // the ranges are still collected for the caller to compare.
            EXPECT_EQ(FileOf(clip), u"");
            ranges.push_back(MediaRange(clip));
        }
        return ranges;
    }

    /// Answers the questions of the build about missing files with these paths, and then gives up.
    void LocateAt(const std::vector<Text>& paths) {
        // The paths are captured by value because callers pass a temporary list and the handler
        // runs later, during a load. The counter lives in the mutable lambda and moves on with
        // each path that is handed out, across the clips of a load. A call with a non-null first
        // argument gets true and uses up no path. With {film, found} the first real question gets
        // the film, the second the found sound, and a third gets false.
        host.On(HostCallback_LocateFile, [=, this, next = std::size_t{0}](void* isPresent, void*) mutable {
            if (isPresent != nullptr) {
                return true;
            }
            return next < paths.size() &&
                   Succeeded(host->AnswerLocateRequest(Locate_UsePath, paths[next++].c_str()));
        });
    }

    Text WriteSound(std::string_view name, Time duration) {
        const Text path = host.sandbox.Write(name);
        standin::Medium medium = standin::Medium::Audio();
        medium.duration = duration;
        standin::Media().Describe(path, medium);
        return path;
    }

    // Members are initialised in the order of their declaration: the host must come first because
    // film and song are written into its sandbox, and both must come before the library, which
    // contains their paths.
    TestHost host;
    const Text film = host.sandbox.Write("film.mp4");
    const Text song = host.sandbox.Write("song.mp3");
    // lost.mp3 is given a path but is not written, so a clip of it makes the load look for its
    // file. The two cuts refer to timelines 1 and 2, which a test that needs their contents adds
    // through the project's title.
    std::string library = VideoObjectXml(kFilm, film) + AudioObjectXml(kSong, song) +
                          AudioObjectXml(kLost, host.sandbox.Path("lost.mp3")) +
                          AudioObjectXml(kDummy, u"AUDIO_DUMMY") +
                          SmartSoundObjectXml(kSmartSound, u"C:\\tune.sds") + VirtualCutObjectXml(kCut, 1) +
                          VirtualCutObjectXml(kOtherCut, 2);
};

TEST_F(OldAudioTest, MainAudioFadesInOnceAndOutIntoTheNextClip) {
    // All three clips carry a fade-in, and only that of the first survives. The keys of its
    // fade-out, 10 s and 12 s, count by their distance of 2 s, which is laid at the end of the
    // clip: 60 s - 2 s = 58 s. The clip on B has both fade-out keys at 1 s, so its fade has no
    // length and it gets no transition.
    const std::string fadeIn = FadeXml("CROSSFADEIN", 0, s);
    ASSERT_EQ(
        host.LoadText(Project({
            .audioA = OldClipXml(kSong, 0, 60 * s, {},
                                 SoundXml(fadeIn + FadeXml("CROSSFADEOUT", 10 * s, 12 * s) +
                                          ParamXml("GAIN", "0.5"))) +
                      OldClipXml(kSong, 70 * s, 80 * s, {}, SoundXml(fadeIn)),
            .audioB = OldClipXml(kSong, 58 * s, 71 * s, {}, SoundXml(fadeIn + FadeXml("CROSSFADEOUT", s, s))),
        })),
        S_OK);

    const AudioClipPart& first = host.engine.ClipAt(kMainAudio, 0).Info().audio;
    EXPECT_STREQ(first.PreTransition.FxID, "KELVO_AudTr_LinearFade");
    EXPECT_EQ(Range(first.PreTransition.cnsTLBegin, first.PreTransition.cnsTLEnd), Range(0, s));
    EXPECT_STREQ(first.PostTransition.FxID, "KELVO_AudTr_LinearFade");
    EXPECT_EQ(Range(first.PostTransition.cnsTLBegin, first.PostTransition.cnsTLEnd), Range(58 * s, 60 * s));
    EXPECT_EQ(first.fGain, 0.5F);
    for (const std::size_t later : {1U, 2U}) {
        EXPECT_EQ(host.engine.ClipAt(kMainAudio, later).Info().audio.PreTransition.FxID, nullptr);
        EXPECT_EQ(host.engine.ClipAt(kMainAudio, later).Info().audio.PostTransition.FxID, nullptr);
    }
}

TEST_F(OldAudioTest, MainAudioWithoutAnAClipFadesInNowhere) {
    // Both clips lie on B. The first starts at 0 with the same fade-in as the A clip of the test
    // above, yet it gets no transition, so being first on the track is not enough.
    const std::string fadeIn = SoundXml(FadeXml("CROSSFADEIN", 0, s));
    ASSERT_EQ(host.LoadText(Project({.audioB = OldClipXml(kSong, 0, 10 * s, {}, fadeIn) +
                                               OldClipXml(kSong, 10 * s, 20 * s, {}, fadeIn)})),
              S_OK);

    ASSERT_EQ(host.engine.TrackAt(kMainAudio).clips.size(), 2U);
    for (const std::size_t clip : {0U, 1U}) {
        EXPECT_EQ(host.engine.ClipAt(kMainAudio, clip).Info().audio.PreTransition.FxID, nullptr);
    }
}

TEST_F(OldAudioTest, MainAudioTakesItsAliasAndSceneFromItsPicture) {
    // The clips give no SCENESTOP, and the scene end expected below is this length of the film.
    standin::Media().Describe(film, {.duration = 20 * s});
    // Of the extra data the reverse flag is used, while the alias is passed over in favour of the
    // NAME of the picture's clip.
    const std::string extra =
        OldExtraDataXml(ParamXml("AUDIO_REVERSE_FLAG", "TRUE") + ParamXml("AUDIO_USER_DATA_ALIAS", "unread"));
    ASSERT_EQ(host.LoadText(Project({.video = OldClipXml(kFilm, 0, 8 * s, R"(NAME="beach")"),
                                     .audioA = OldClipXml(kFilm, 0, 8 * s, MediaRangeXml(s, 9 * s), extra)})),
              S_OK);

    const standin::Clip& clip = host.engine.ClipAt(kMainAudio, 0);
    EXPECT_EQ(FileOf(clip), film);
    EXPECT_EQ(MediaRange(clip), Range(s, 9 * s));
    EXPECT_EQ(AliasOf(clip), u"beach");
    EXPECT_EQ(clip.UserData<AudioUserData>()->cnsSceneEnd, 20 * s);
    EXPECT_EQ(clip.Info().audio.bReverse, 1U);
}

TEST_F(OldAudioTest, MainAudioOfARelinkedFilmStaysWithItsPicture) {
    const Text shorter = host.sandbox.Write("shorter.mp4");
    standin::Media().Describe(shorter, {.duration = 15 * s});
    // This replaces the whole library, so the film is its only object. Its file is missing when
    // the library is checked, which is why the answer is given to HostCallback_MediaMissing and
    // not to HostCallback_LocateFile.
    library = VideoObjectXml(kFilm, host.sandbox.Path("lost.mp4"));
    host.On(HostCallback_MediaMissing, [&](void*, void*) {
        return Succeeded(host->AnswerLocateRequest(Locate_UsePath, shorter.c_str()));
    });
    // The scene ends at 20 s, beyond the 15 s of the new file. Main audio then gets the whole
    // file, 0 s to 15 s. Moving the 10 s range back until it fits, as is done for relinked music,
    // would give 5 s to 15 s instead.
    const std::string clip =
        OldClipXml(kFilm, 0, 10 * s, R"(SCENESTOP="200000000")" + MediaRangeXml(8 * s, 18 * s));
    ASSERT_EQ(host.LoadText(Project({.video = clip, .audioA = clip})), S_OK);

    EXPECT_EQ(FileOf(host.engine.ClipAt(kMainAudio, 0)), shorter);
    EXPECT_EQ(MediaRange(host.engine.ClipAt(kMainAudio, 0)), Range(0, 15 * s));
}

TEST_F(OldAudioTest, MuteAndKeysFollowAClipWhosePredecessorsWereLeftOut) {
    // The dummy and the lost file yield no clip, so the third clip by time is clip 0 in the
    // engine, and its mute and keys must be set under that index. The clip lasts 8 s: the last key
    // moves from 5 s to this end, while the first one stays at 1 s, as main audio does not pull it
    // to the start.
    const std::string keys = SoundXml(KeysXml("KEYFRAME", {{s, "0.25"}, {5 * s, "0.5"}}));
    ASSERT_EQ(host.LoadText(Project({
                  .audioA = OldClipXml(kDummy, 0, s) + OldClipXml(kSong, 2 * s, 10 * s, R"(MUTE="TRUE")", keys),
                  .audioB = OldClipXml(kLost, s, 2 * s),
              })),
              S_OK);

    ASSERT_EQ(RangesOf(kMainAudio), (Ranges{{2 * s, 10 * s}}));
    EXPECT_EQ(host.engine.ClipAt(kMainAudio, 0).mute, 1U);
    EXPECT_EQ(host.engine.ClipAt(kMainAudio, 0).volumeKeys, (Keys{{s, 0.25F}, {8 * s, 0.5F}}));
}

TEST_F(OldAudioTest, ARefusedClipGetsNeitherMuteNorKeys) {
    const std::string keys = SoundXml(FadeXml("KEYFRAME", 0, s));
    const std::string clip = OldClipXml(kSong, 0, s, {}, keys);
    // Recording starts before the loads so that the last check can look through the calls they
    // made.
    Calls().Record();
    Calls().Fail("InsertClip");
    ASSERT_EQ(host.LoadText(Project(
                  {.audioA = clip + OldClipXml(kCut, s, 2 * s, {}, keys), .audioB = clip, .music = clip})),
              S_OK);
    ASSERT_EQ(host.LoadText(FixedProject(clip)), S_OK);

    // The five refusals come from two loads: the song on A, the cut on A, the song on B and the
    // music in the first, and the one clip of the fixed layout in the second. The list of calls
    // must then be empty, because a refused clip has no index, and a call for it could only reach
    // another clip.
    EXPECT_EQ(host.Count(HostCallback_ClipRejected), 5U);
    EXPECT_TRUE(
        Calls().Lines({"SetClipMute", "InsertVolumeKey", "RemoveVolumeKey", "ResetVolumeKeys"}).empty());
}

TEST_F(OldAudioTest, TheEnginesOwnKeysAreRemovedUntilARemovalFails) {
    const std::string keys = SoundXml(FadeXml("KEYFRAME", 0, s));
    const ProjectXml project = Project(
        {.audioA = OldClipXml(kSong, 0, s, {}, keys), .audioB = OldClipXml(kCut, s, 2 * s, R"(ID="1")", keys)});
    // Keys that the engine puts on a clip by itself. They lie at the same times as the project's
    // keys, so a key that was left in place would show up in the comparison with its volume of 1
    // at 0 s.
    host.engine.initialVolumeKeys = {{0, 1}, {s, 1}};
    ASSERT_EQ(host.LoadText(project), S_OK);
    EXPECT_EQ(host.engine.ClipAt(kMainAudio, 0).volumeKeys, (Keys{{0, 0}, {s, 1}}));
    EXPECT_EQ(host.engine.ClipAt(kMainAudio, 1).volumeKeys, (Keys{{0, 0}, {s, 1}}));

    // Two clips with two engine keys each could give four failures, but only two are counted: the
    // removal stops at the first failure of each clip. The load still succeeds.
    Calls().Fail("RemoveVolumeKey");
    ASSERT_EQ(host.LoadText(project), S_OK);
    EXPECT_EQ(Calls().FailedCalls(), 2U);
}

TEST_F(OldAudioTest, AFileThatTheHostDeclinesInvalidatesMainAudioAndDropsMusic) {
    // song.mp3 exists, but the host is asked about it all the same, and its 0 outweighs the file
    // on disk. Main audio keeps the clip and marks it as not valid, whereas music leaves it out.
    host.Answer(HostCallback_LocateFile, 0);
    ASSERT_EQ(host.LoadText(Project({.audioA = OldClipXml(kSong, 0, s), .music = OldClipXml(kSong, 0, s)})),
              S_OK);

    EXPECT_EQ(host.engine.ClipAt(kMainAudio, 0).Info().bValid, 0U);
    EXPECT_EQ(RangesOf(kMusic), Ranges{});
}

TEST_F(OldAudioTest, MusicHasFadesGainNoiseReductionAndTheKeysOfItsFirstEffect) {
    // The fade-in lasts up to its second key, which makes 2 s although its keys are only 1 s
    // apart. The effect that holds the fade-out is muted: this clears bApplyFadOut but leaves the
    // length of 3 s in the record.
    const std::string children =
        SoundXml(FadeXml("FADEIN", s, 2 * s) + ParamXml("GAIN", "0.75") +
                 KeysXml("KEYFRAME", {{s, "0.25"}, {2 * s, "1"}, {5 * s, "0.5"}})) +
        SoundXml(FadeXml("FADEOUT", 5 * s, 8 * s) + FadeXml("KEYFRAME", 0, s), R"(MUTE="TRUE")") +
        OldExtraDataXml(ParamXml("AUDIO_NOICE_REDUCE_TYPE", "2") +
                        ParamXml("AUDIO_NOICE_REDUCE_STRENGTH", "0.5") +
                        ParamXml("AUDIO_USER_DATA_ALIAS", "theme"));
    ASSERT_EQ(
        host.LoadText(Project({.music = OldClipXml(kSong, 0, 8 * s, {}, children) +
                                        OldClipXml(kSong, 8 * s, 10 * s, R"(NAME="plain" MUTE="TRUE")")})),
        S_OK);

    const standin::Clip& clip = host.engine.ClipAt(kMusic, 0);
    const AudioClipPart& audio = clip.Info().audio;
    EXPECT_EQ(std::tuple(audio.bApplyFadIn, audio.cnsFadeInDuration), std::tuple(1U, 2 * s));
    EXPECT_EQ(std::tuple(audio.bApplyFadOut, audio.cnsFadeOutDuration), std::tuple(0U, 3 * s));
    EXPECT_EQ(audio.fGain, 0.75F);
    ASSERT_EQ(audio.dwNoiseKeyCount, 1U);
    EXPECT_EQ(std::tuple(audio.pNoiseKeys->dwType, audio.pNoiseKeys->fStrength), std::tuple(2U, 0.5F));
    EXPECT_EQ(AliasOf(clip), u"theme");
    // The outer keys are pulled to the ends of the 8 s clip, from 1 s to 0 s and from 5 s to 8 s,
    // and the middle one stays at 2 s. The KEYFRAME of the second effect is not used.
    EXPECT_EQ(clip.volumeKeys, (Keys{{0, 0.25F}, {2 * s, 1}, {8 * s, 0.5F}}));

    const standin::Clip& plain = host.engine.ClipAt(kMusic, 1);
    EXPECT_EQ(AliasOf(plain), u"plain");
    EXPECT_EQ(plain.mute, 1U);
    // A clip without keys of its own gets full volume at its start and at its end, here 0 s and 2
    // s, and does so even when muted.
    EXPECT_EQ(plain.volumeKeys, (Keys{{0, 1}, {2 * s, 1}}));
}

TEST_F(OldAudioTest, MusicFromARecordingPlaysTheTitleThatItNames) {
    const Text recording = host.sandbox.Write("tv.ts");
    standin::Medium medium = standin::Medium::Audio();
    medium.titles = {{}, {}, {}};
    standin::Media().Describe(recording, medium);
    constexpr int kRecording = 20;
    // The part behind the bar names the title. It is taken off the path, so the clip plays the
    // plain file, and "0002" becomes index 2, for which the medium above has three titles.
    library += AudioObjectXml(kRecording, recording + u"|0002");

    ASSERT_EQ(host.LoadText(Project({.music = OldClipXml(kRecording, 0, 4 * s)})), S_OK);

    const standin::Clip& clip = host.engine.ClipAt(kMusic, 0);
    EXPECT_EQ(FileOf(clip), recording);
    EXPECT_EQ(clip.UserData<AudioUserData>()->dwVRClipIndex, 2U);
}

TEST_F(OldAudioTest, AFadeWithoutItsSecondKeyEndsTheLoad) {
    const auto clip = [](Object object, std::string_view fade) {
        // A fade is read as a pair of keys, and this one has a single key at 0 s. The cases below
        // cover both cross-fades of main audio, a virtual cut and music, and each must end the
        // load with E_INVALIDARG instead of building a clip without the fade.
        return OldClipXml(object, 0, s, {}, SoundXml(KeysXml(fade, {{0, "0"}})));
    };
    for (const Tracks& tracks :
         {Tracks{.audioA = clip(kSong, "CROSSFADEIN")}, Tracks{.audioA = clip(kSong, "CROSSFADEOUT")},
          Tracks{.audioA = clip(kCut, "FADEIN")}, Tracks{.music = clip(kSong, "FADEOUT")}}) {
        EXPECT_EQ(host.LoadText(Project(tracks)), E_INVALIDARG);
    }
}

TEST_F(OldAudioTest, TheSpeedOfPairedAudioIsLimitedLessWhenItIsMuted) {
    // Four seconds of media in a clip of one second mean fourfold speed. With sound, the range is
    // cut to twice the clip's length less 1000 units, that is 0 to 19,999,000. The muted clip
    // keeps its full 4 s.
    const std::string fourfold = MediaRangeXml(0, 4 * s);
    ASSERT_EQ(host.LoadText(Project({.music = OldClipXml(kSong, 0, s, fourfold) +
                                              OldClipXml(kSong, s, 2 * s, fourfold + R"( MUTE="TRUE")")})),
              S_OK);

    EXPECT_EQ(MediaRange(host.engine.ClipAt(kMusic, 0)), Range(0, 2 * s - 1000));
    EXPECT_EQ(MediaRange(host.engine.ClipAt(kMusic, 1)), Range(0, 4 * s));
}

TEST_F(OldAudioTest, SmartSoundTakesNoFieldOfAnAudioRecord) {
    // Alias and speed factor go into the user data and so arrive for SmartSound too. Noise
    // reduction and reverse have their fields in the audio part of the record, which has to stay
    // at zero for this type of clip.
    const std::string children =
        SoundXml(FadeXml("FADEIN", 0, s) + ParamXml("GAIN", "0.5")) +
        OldExtraDataXml(ParamXml("AUDIO_USER_DATA_ALIAS", "jingle") +
                        ParamXml("AUDIO_USER_DATA_SPEED_FACTOR", "2") +
                        ParamXml("AUDIO_NOICE_REDUCE_TYPE", "1") + ParamXml("AUDIO_REVERSE_FLAG", "TRUE"));
    const ProjectXml project = Project({.music = OldClipXml(kSmartSound, 0, 4 * s, {}, children)});
    ASSERT_EQ(host.LoadText(project), S_OK);

    const standin::Clip& clip = host.engine.ClipAt(kMusic, 0);
    const SmartSoundClipPart& part = clip.Info().smartSound;
    ASSERT_EQ(clip.Info().dwClipType, TYPE_SMARTSOUND);
    EXPECT_EQ(Text(part.pwszFileName), u"C:\\tune.sds");
    EXPECT_EQ(std::tuple(part.dwVFlag, part.bApplyFadIn, part.cnsFadeInDuration, part.fGain),
              std::tuple(1U, 1U, s, 0.5F));
    EXPECT_EQ(std::tuple(clip.Info().audio.dwNoiseKeyCount, clip.Info().audio.bReverse), std::tuple(0U, 0U));
    EXPECT_EQ(clip.UserData<AudioUserData>()->dwType, EngineUserDataType::SmartSound);
    EXPECT_EQ(clip.UserData<AudioUserData>()->fSpeedFactor, 2);
    EXPECT_EQ(AliasOf(clip), u"jingle");

    // With 0 as the answer to the notice, the same project loads without the clip.
    host.Answer(HostCallback_Notice, 0);
    ASSERT_EQ(host.LoadText(project), S_OK);
    EXPECT_EQ(RangesOf(kMusic), Ranges{});
}

TEST_F(OldAudioTest, SmartSoundIsNotCutToTheLengthOfItsFile) {
    constexpr int kShortTune = kOtherCut + 1;
    // The tune lasts half a second and its clip 4 s. If the clip were cut to its file, the fades
    // of 1 s and 2 s would not fit, so finding both at full length shows that the file's length is
    // not applied.
    library += SmartSoundObjectXml(kShortTune, WriteSound("tune.sds", s / 2));
    const std::string fades = SoundXml(FadeXml("FADEIN", 0, s) + FadeXml("FADEOUT", 2 * s, 4 * s));
    ASSERT_EQ(host.LoadText(Project({.music = OldClipXml(kShortTune, 0, 4 * s, {}, fades)})), S_OK);

    const SmartSoundClipPart& part = host.engine.ClipAt(kMusic, 0).Info().smartSound;
    ASSERT_EQ(host.engine.ClipAt(kMusic, 0).Info().dwClipType, TYPE_SMARTSOUND);
    EXPECT_EQ(std::tuple(part.cnsFadeInDuration, part.cnsFadeOutDuration), std::tuple(s, 2 * s));
}

TEST_F(OldAudioTest, MissingMusicIsDroppedAndAnAbortEndsTheTrack) {
    const ProjectXml project = Project(
        {.music = OldClipXml(kSong, 0, s) + OldClipXml(kLost, s, 2 * s) + OldClipXml(kSong, 2 * s, 3 * s) +
                  OldClipXml(kLost, 3 * s, 4 * s) + OldClipXml(kSong, 4 * s, 5 * s)});
    ASSERT_EQ(host.LoadText(project), S_OK);
    EXPECT_EQ(RangesOf(kMusic), (Ranges{{0, s}, {2 * s, 3 * s}, {4 * s, 5 * s}}));

    // The decision travels through AnswerLocateRequest, and the handler then returns false because
    // that call succeeded. The result of the load is left unchecked, as only the track matters
    // here.
    host.On(HostCallback_LocateFile, [&](void* isPresent, void*) {
        return isPresent != nullptr || Failed(host->AnswerLocateRequest(Locate_Abort, u""));
    });
    host.LoadText(project);
    // The song at 2 s is still built and the one at 4 s is not, so the track ends at the second
    // lost clip.
    EXPECT_EQ(RangesOf(kMusic), (Ranges{{0, s}, {2 * s, 3 * s}}));
}

TEST_F(OldAudioTest, MusicOfTheSilentDummyOrOfNoMediumIsLeftOut) {
    // The library has no object with this id, so the clip has no medium at all.
    constexpr int kNowhere = 99;
    ASSERT_EQ(host.LoadText(Project({.music = OldClipXml(kDummy, 0, s) + OldClipXml(kNowhere, s, 2 * s) +
                                              OldClipXml(kSong, 2 * s, 3 * s)})),
              S_OK);
    EXPECT_EQ(RangesOf(kMusic), (Ranges{{2 * s, 3 * s}}));
}

TEST_F(OldAudioTest, MusicWhoseFileTheHostSkipsIsSavedWithItsOwnRange) {
    const auto skip = [&](void*, void*) {
        // The && false makes the handler return false even when the answer was accepted. The call
        // itself still runs first, so the skip is on record by the time the handler declines.
        return Succeeded(host->AnswerLocateRequest(Locate_Skip, u"")) && false;
    };
    const std::string clip = OldClipXml(kLost, 0, 5 * s, MediaRangeXml(2 * s, 7 * s));
    // Skipped when the library is checked, or when the builder asks.
    for (const HostCallbackCode question : {HostCallback_MediaMissing, HostCallback_LocateFile}) {
        SCOPED_TRACE(question);
        host.On(question, skip);
        ASSERT_EQ(host.LoadText(Project({.music = clip}, "0600")), S_OK);
        EXPECT_EQ(FileOf(host.engine.ClipAt(kMusic, 0)), u"");
        // There is no file to measure the range against, so it must pass through the load
        // unchanged. A range cut to nothing here would be written into the saved project, which
        // the checks below rule out.
        EXPECT_EQ(MediaRange(host.engine.ClipAt(kMusic, 0)), Range(2 * s, 7 * s));
        EXPECT_THAT(host.engine.ClipAt(kMusic, 0).items, IsEmpty()) << "the host knows of a file it skipped";

        const SavedXml saved = host.Save();
        EXPECT_EQ(saved.Value("TITLE/TIMELINE/TRACK[2]/CLIP/@MEDIASTART"), "20000000");
        EXPECT_EQ(saved.Value("TITLE/TIMELINE/TRACK[2]/CLIP/@MEDIASTOP"), "70000000");
        // Replaces the skipping handler by a plain 0. In the second round the library check
        // therefore gets no skip, and the question reaches the builder.
        host.Answer(question, 0);
    }
}

TEST_F(OldAudioTest, EveryClipOfASoundSkippedWithAllOthersKeepsItsRange) {
    // The library check gets no decision here, so the skip for all is given only once the builder
    // asks.
    host.Answer(HostCallback_MediaMissing, 0);
    host.On(HostCallback_LocateFile, [&](void* isPresent, void*) {
        return isPresent == nullptr && Succeeded(host->AnswerLocateRequest(Locate_SkipAll, u"")) && false;
    });
    // Both clips use the same lost object with different ranges. One decision covers both, and the
    // second clip must not take over the range of the first.
    const std::string clips = OldClipXml(kLost, 0, 5 * s, MediaRangeXml(2 * s, 7 * s)) +
                              OldClipXml(kLost, 5 * s, 8 * s, MediaRangeXml(s, 4 * s));
    const std::pair<ProjectXml, std::size_t> cases[] = {{Project({.music = clips}), kMusic},
                                                        {FixedProject(clips), 6}};
    for (const auto& [project, track] : cases) {
        SCOPED_TRACE(track);
        ASSERT_EQ(host.LoadText(project), S_OK);
        EXPECT_EQ(MediaRangesWithoutFile(track), (Ranges{{2 * s, 7 * s}, {s, 4 * s}}));
        for (const standin::Clip& clip : host.engine.TrackAt(track).clips) {
            EXPECT_THAT(clip.items, IsEmpty());
        }
    }
}

TEST_F(OldAudioTest, OtherSoundsWithoutTheirFileAreSavedWithTheirOwnRange) {
    constexpr int kUnreadable = 20;
    library += AudioObjectXml(kUnreadable, host.sandbox.Write("noise.bin"));
    host.On(HostCallback_MediaMissing,
            [&](void*, void*) { return Succeeded(host->AnswerLocateRequest(Locate_Skip, u"")); });
    const std::string lost = OldClipXml(kLost, 0, 5 * s, MediaRangeXml(2 * s, 7 * s));
    // The cut's gap lies between 12 s and 28 s, and the cut begins at 10 s, so the music is cut by 2 s.
    ProjectXml spliced = Project({.audioA = OldClipXml(kSong, 0, 12 * s) + OldClipXml(kSong, 28 * s, 40 * s),
                                  .audioB = OldClipXml(kCut, 10 * s, 30 * s, R"(ID="1")")});
    // The stored range is 2 s to 7 s. Cutting 2 s off the front moves its start to 4 s and leaves
    // its end at 7 s, which is the range expected in the table.
    spliced.title = TimelineXml(1, Tracks{.music = lost}.Xml());
    const struct {
        const char* what;
        ProjectXml project;
        int track;
        Range range;
    } cases[] = {
        {"main audio of a file that is no medium",
         Project({.audioA = OldClipXml(kUnreadable, 0, 5 * s, MediaRangeXml(2 * s, 7 * s))}),
         kMainAudio,
         {2 * s, 7 * s}},
        {"music in the place of a virtual cut", spliced, kMusic, {4 * s, 7 * s}},
        {"audio 1 of the fixed layout", FixedProject(lost), 6, {2 * s, 7 * s}},
        {"audio 2 of the fixed layout", FixedProject({}, lost), 7, {2 * s, 7 * s}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        ASSERT_EQ(host.LoadText(test.project), S_OK);
        const standin::Clip& clip = host.engine.ClipAt(static_cast<std::size_t>(test.track), 0);
        EXPECT_EQ(FileOf(clip), u"");
        EXPECT_EQ(MediaRange(clip), test.range);
        EXPECT_THAT(clip.items, IsEmpty());

        const SavedXml saved = host.Save();
        // The track number serves both as the engine's index and as the index in the saved XML, so
        // the range is compared first in memory and then after saving.
        const std::string place = "TITLE/TIMELINE/TRACK[" + std::to_string(test.track) + "]/CLIP[0]/";
        EXPECT_EQ(saved.Value(place + "@MEDIASTART"), std::to_string(test.range.first));
        EXPECT_EQ(saved.Value(place + "@MEDIASTOP"), std::to_string(test.range.second));
    }
}

TEST_F(OldAudioTest, SoundOfAMediumThatNamesNoFileKeepsItsRangeAndIsNotAskedFor) {
    // What a convert leaves of a skipped medium, and a URI that would lead out of the fake-image folder.
    constexpr int kNoFile = 20;
    constexpr int kRefused = 21;
    constexpr int kNoFilm = 22;
    constexpr int kWithoutFolder = 23;  // No fake-image folder is set.
    library += AudioObjectXml(kNoFile, u"") + AudioObjectXml(kRefused, u"ORVI://FakeImage//../../x.mp3") +
               VideoObjectXml(kNoFilm, u"") + AudioObjectXml(kWithoutFolder, u"ORVI://FakeImage//x.mp3");
    // The host is ready to answer 1, so a count of 0 means that it was not asked, not that it
    // declined. The count runs on from load to load, so one question in an early case would also
    // fail the later ones.
    host.Answer(HostCallback_LocateFile, 1);
    // The ranges differ so that a second clip that took over the range of the first would be
    // noticed.
    const auto twoClips = [](int object) {
        return OldClipXml(object, 0, 5 * s, MediaRangeXml(2 * s, 7 * s)) +
               OldClipXml(object, 5 * s, 8 * s, MediaRangeXml(1 * s, 4 * s));
    };
    // Used for the picture and for its sound, as main audio is paired with the picture at the same
    // place.
    const std::string oneClip = OldClipXml(kNoFilm, 0, 5 * s, MediaRangeXml(2 * s, 7 * s));
    const Text refused = u"ORVI://FakeImage//../../x.mp3";
    const struct {
        const char* what;
        ProjectXml project;
        int track;
        Ranges ranges;
        // The path in the spelling of the library. For a URI this is the URI itself, not a file
        // path made from it.
        Text stored;
    } cases[] = {
        {"music of an empty path",
         Project({.music = twoClips(kNoFile)}, "0600"),
         kMusic,
         {{2 * s, 7 * s}, {s, 4 * s}},
         u""},
        {"music of a refused URI",
         Project({.music = twoClips(kRefused)}),
         kMusic,
         {{2 * s, 7 * s}, {s, 4 * s}},
         refused},
        {"music of a URI without a folder",
         Project({.music = twoClips(kWithoutFolder)}),
         kMusic,
         {{2 * s, 7 * s}, {s, 4 * s}},
         u"ORVI://FakeImage//x.mp3"},
        {"audio 1 of the fixed layout", FixedProject(twoClips(kNoFile)), 6, {{2 * s, 7 * s}, {s, 4 * s}}, u""},
        {"audio 1 of the fixed layout, of a refused URI",
         FixedProject(twoClips(kRefused)),
         6,
         {{2 * s, 7 * s}, {s, 4 * s}},
         refused},
        {"audio 2 of the fixed layout",
         FixedProject({}, twoClips(kRefused)),
         7,
         {{2 * s, 7 * s}, {s, 4 * s}},
         refused},
        {"main audio of a film of an empty path",
         Project({.video = oneClip, .audioA = oneClip}),
         kMainAudio,
         {{2 * s, 7 * s}},
         u""},
        {"main audio of an empty path, on B only",
         Project({.audioB = twoClips(kNoFile)}),
         kMainAudio,
         {{2 * s, 7 * s}, {s, 4 * s}},
         u""},
        {"main audio of a refused URI, fixed layout",
         Project({.audioA = twoClips(kRefused)}, "0500"),
         kMainAudio,
         {{2 * s, 7 * s}, {s, 4 * s}},
         refused},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        ASSERT_EQ(host.LoadText(test.project), S_OK);
        EXPECT_EQ(host.Count(HostCallback_LocateFile), 0U);
        EXPECT_EQ(MediaRangesWithoutFile(static_cast<std::size_t>(test.track)), test.ranges);
        // The host learns of it as of any missing medium.
        for (const standin::Clip& clip : host.engine.TrackAt(static_cast<std::size_t>(test.track)).clips) {
            // Clips whose file the host chose to skip carry no such items, as the tests above
            // check. Here the host made no choice, so it has to be told.
            EXPECT_EQ(clip.Item<std::int32_t>(ClipAttr_MissingMedia), 1);
            EXPECT_EQ(clip.Item<Text>(ClipAttr_MissingMediaPath), test.stored);
        }
    }
}

TEST_F(OldAudioTest, RelinkedMusicIsFittedIntoAFileOfItsKind) {
    const Text found = WriteSound("found.mp3", 10 * s);
    const ProjectXml project =
        Project({.music = OldClipXml(kLost, 0, 4 * s, R"(NAME="first")" + MediaRangeXml(8 * s, 12 * s)) +
                          OldClipXml(kLost, 4 * s, 16 * s, MediaRangeXml(2 * s, 14 * s))});
    // The film is turned down because it is no sound, and the next question gets the found file.
    // The first clip needs 4 s: its range of 8 s to 12 s is moved back to 6 s to 10 s to end with
    // the file. The second needs 12 s, more than the file has, and gets all of it. No third path
    // is needed, so the second clip uses what was found for the first.
    LocateAt({film, found});
    ASSERT_EQ(host.LoadText(project), S_OK);

    EXPECT_EQ(FileOf(host.engine.ClipAt(kMusic, 0)), found);
    EXPECT_EQ(MediaRange(host.engine.ClipAt(kMusic, 0)), Range(6 * s, 10 * s));
    EXPECT_EQ(AliasOf(host.engine.ClipAt(kMusic, 0)), u"first");
    EXPECT_EQ(MediaRange(host.engine.ClipAt(kMusic, 1)), Range(0, 10 * s));
    // The second clip has no NAME, so its alias is the name of the file that was found, not of the
    // lost one.
    EXPECT_EQ(AliasOf(host.engine.ClipAt(kMusic, 1)), u"found.mp3");

    // The host names no sound: the clips play no file rather than the wrong one, each with its own range.
    LocateAt({film});
    ASSERT_EQ(host.LoadText(project), S_OK);
    EXPECT_EQ(RangesOf(kMusic), (Ranges{{0, 4 * s}, {4 * s, 16 * s}}));
    EXPECT_EQ(FileOf(host.engine.ClipAt(kMusic, 0)), u"");
    EXPECT_EQ(MediaRange(host.engine.ClipAt(kMusic, 0)), Range(8 * s, 12 * s));
    EXPECT_EQ(FileOf(host.engine.ClipAt(kMusic, 1)), u"");
    EXPECT_EQ(MediaRange(host.engine.ClipAt(kMusic, 1)), Range(2 * s, 14 * s));
}

TEST_F(OldAudioTest, AHostThatNeverNamesTheRightFileIsNotAskedForEver) {
    host.On(HostCallback_LocateFile,
            [&](void*, void*) { return Succeeded(host->AnswerLocateRequest(Locate_UsePath, film.c_str())); });
    ASSERT_EQ(host.LoadText(Project({.music = OldClipXml(kLost, 0, s)})), S_OK);
    // The handler would name the film as often as it is called, so only a limit in the build can
    // end the questions. Two calls are made before the clip is given up.
    EXPECT_EQ(host.Count(HostCallback_LocateFile), 2U);
}

TEST_F(OldAudioTest, FixedAudio1KeepsItsFirstKeyAndAClipWhoseFileIsLost) {
    // Both tracks get the same keys at 1 s and 5 s on a clip of 8 s. The last key moves to 8 s on
    // both, but only audio 2 pulls the first one to 0 s, while audio 1 leaves it at 1 s. The lost
    // clip stays on audio 1 without a file and keeps its name.
    const std::string clips = OldClipXml(kSong, 0, 8 * s, {}, SoundXml(FadeXml("KEYFRAME", s, 5 * s))) +
                              OldClipXml(kLost, 8 * s, 9 * s, R"(NAME="gone")");
    ASSERT_EQ(host.LoadText(FixedProject(
                  clips, OldClipXml(kSong, 0, 8 * s, {}, SoundXml(FadeXml("KEYFRAME", s, 5 * s))))),
              S_OK);

    EXPECT_EQ(host.engine.ClipAt(6, 0).volumeKeys, (Keys{{s, 0}, {8 * s, 1}}));
    EXPECT_EQ(FileOf(host.engine.ClipAt(6, 1)), u"");
    EXPECT_EQ(AliasOf(host.engine.ClipAt(6, 1)), u"gone");
    EXPECT_THAT(host.engine.ClipAt(6, 1).items, IsEmpty());
    EXPECT_EQ(host.engine.ClipAt(7, 0).volumeKeys, (Keys{{0, 0}, {8 * s, 1}}));
}

TEST_F(OldAudioTest, FixedAudio1PlaysAFileThatTheHostFindsAndLeavesOutTheLostOnesAfterSkipAll) {
    constexpr int kAlsoLost = 20;
    library += AudioObjectXml(kAlsoLost, host.sandbox.Path("also lost.mp3"));
    const Text found = WriteSound("found.mp3", 10 * s);
    const ProjectXml project =
        FixedProject(OldClipXml(kSong, 0, s) + OldClipXml(kLost, s, 2 * s, MediaRangeXml(0, s)) +
                     OldClipXml(kAlsoLost, 2 * s, 3 * s));

    // Only one path is on offer, and it goes to the first lost clip. Its range of 0 s to 1 s fits
    // into the 10 s of the file and therefore stays as it is.
    LocateAt({found});
    ASSERT_EQ(host.LoadText(project), S_OK);
    EXPECT_EQ(FileOf(host.engine.ClipAt(6, 1)), found);
    EXPECT_EQ(MediaRange(host.engine.ClipAt(6, 1)), Range(0, s));

    host.On(HostCallback_LocateFile, [&](void* isPresent, void*) {
        return isPresent != nullptr || Failed(host->AnswerLocateRequest(Locate_SkipAll, u""));
    });
    ASSERT_EQ(host.LoadText(project), S_OK);
    // The clip at which the host decides to skip all stays on the track without a file. The later
    // one, of another lost object, is left out, so two ranges remain of three.
    EXPECT_EQ(RangesOf(6), (Ranges{{0, s}, {s, 2 * s}}));
    EXPECT_EQ(FileOf(host.engine.ClipAt(6, 1)), u"");
}

TEST_F(OldAudioTest, MusicOfAPlayedTimelineTakesThePlaceOfItsCut) {
    // The gap lies between 12 s and 28 s, and the cut begins at 10 s.
    ProjectXml project = Project({.audioA = OldClipXml(kSong, 0, 12 * s) + OldClipXml(kSong, 28 * s, 40 * s),
                                  .audioB = OldClipXml(kCut, 10 * s, 30 * s, R"(ID="1")")});
    // Each time moves by the cut's start of 10 s and is then fitted into the gap. The clip of 0 s
    // to 1 s lands before 12 s and is dropped. The one of 1 s to 6 s lands at 11 s to 16 s and
    // loses its first second. SmartSound fits as 16 s to 25 s, and the song of 15 s to 20 s is cut
    // at 28 s. The song at 20 s would begin at 30 s, past the gap.
    const std::string music =
        OldClipXml(kSong, 0, s) + OldClipXml(kSong, s, 6 * s, {}, SoundXml(FadeXml("KEYFRAME", 0, s))) +
        OldClipXml(kSmartSound, 6 * s, 15 * s) + OldClipXml(kSong, 15 * s, 20 * s) +
        OldClipXml(kSong, 20 * s, 21 * s) + OldClipXml(kSong, 3 * s, 4 * s) + OldClipXml(kSong, 22 * s, 23 * s);
    project.title = TimelineXml(1, Tracks{.music = music}.Xml());
    ASSERT_EQ(host.LoadText(project), S_OK);

    EXPECT_EQ(RangesOf(kMainAudio), (Ranges{{0, 12 * s}, {28 * s, 40 * s}}));
    // The music goes in by its time, so the clip stored last still fits; the one that begins past the gap ends
    // the track, and the host learns of it.
    ASSERT_EQ(RangesOf(kMusic),
              (Ranges{{12 * s, 16 * s}, {13 * s, 14 * s}, {16 * s, 25 * s}, {25 * s, 28 * s}}));
    // The cut at the front moves the media start along by the same second, while a cut at the end,
    // as for clip 3, only shortens the range to 3 s.
    EXPECT_EQ(MediaRange(host.engine.ClipAt(kMusic, 0)), Range(s, 5 * s));
    EXPECT_EQ(MediaRange(host.engine.ClipAt(kMusic, 1)), Range(0, s));
    EXPECT_EQ(MediaRange(host.engine.ClipAt(kMusic, 3)), Range(0, 3 * s));
    // Keys are fitted to the length that is left after the cut: the second key, stored at 1 s,
    // goes to the new end at 4 s.
    EXPECT_EQ(host.engine.ClipAt(kMusic, 0).volumeKeys, (Keys{{0, 0}, {4 * s, 1}}));
    EXPECT_EQ(host.engine.ClipAt(kMusic, 3).volumeKeys, (Keys{{0, 1}, {3 * s, 1}}));
    // The music now belongs to the main timeline, so the timeline of the cut must not hold it a
    // second time.
    EXPECT_EQ(RangesOf(kMusic, 1), Ranges{});
    // Where the project stores what finds no room in the gap: the one before it, the one behind it, and the one
    // after that, which the builder does not reach.
    EXPECT_THAT(
        DescribeRejectedClips(host.reports),
        testing::ElementsAre("not built: timeline 1, track 2, 0 s", "not built: timeline 1, track 2, 20 s",
                             "not built: timeline 1, track 2, 22 s"));

    // One that the engine refuses was to go into the gap.
    Calls().FailNth("InsertClip", 4);
    // Drops the reports of the first load, so the check below sees those of the second only.
    host.reports = {};
    ASSERT_EQ(host.LoadText(project), S_OK);
    // The report gives the place where the clip was to go, timeline 0 at 12 s, and not where the
    // project stores it, which is timeline 1 at 1 s.
    EXPECT_THAT(DescribeRejectedClips(host.reports), testing::Contains("refused: timeline 0, track 2, 12 s"));
}

TEST_F(OldAudioTest, EachOfTwoCutsInARowIsReplacedByItsOwnMusic) {
    ProjectXml project = Project({.audioA = OldClipXml(kCut, 0, 10 * s) + OldClipXml(kSong, 20 * s, 30 * s),
                                  .audioB = OldClipXml(kOtherCut, 10 * s, 20 * s, R"(ID="1")")});
    // The two cuts leave one gap from 0 s to 20 s. The first timeline's music may therefore run on
    // to 11 s, past the end of its own cut at 10 s. The second timeline is moved by 10 s, so its
    // clip of 2 s to 15 s becomes 12 s to 25 s and is cut at 20 s.
    project.title = TimelineXml(1, Tracks{.music = OldClipXml(kSong, 0, 11 * s)}.Xml()) +
                    TimelineXml(2, Tracks{.music = OldClipXml(kSmartSound, 2 * s, 15 * s)}.Xml());
    ASSERT_EQ(host.LoadText(project), S_OK);

    EXPECT_EQ(RangesOf(kMainAudio), (Ranges{{20 * s, 30 * s}}));
    ASSERT_EQ(RangesOf(kMusic), (Ranges{{0, 11 * s}, {12 * s, 20 * s}}));
    const SmartSoundClipPart& trimmed = host.engine.ClipAt(kMusic, 1).Info().smartSound;
    // The project gives this clip no fades, and cutting off its end must not add one.
    EXPECT_EQ(std::tuple(trimmed.bApplyFadOut, trimmed.cnsFadeInDuration), std::tuple(0U, 0));
}

}  // namespace
}  // namespace orvi::test
