// One film, stored the way each old version stores it.
#include <filesystem>
#include <ostream>

#include "base/hex.h"
#include "base/unicode.h"
#include "legacy/old_project_fixture.h"

namespace orvi::test {
namespace {

using standin::VolumeKey;
using testing::ElementsAre;

using Layout = OldLayout;
// The tests below pick layouts by index, such as `kLayouts[5]` for "0700", so an entry put into
// the middle of the table silently changes which version they try.
constexpr const auto& kLayouts = kOldLayouts;

// Builds the same ten-second film for a given layout. The main clips 0-4, 3-7 and 6-10 lie in turn
// on the A and the B track and overlap by one second, and the transitions and cross-fades sit in
// those overlaps. The private helpers write the XML, and the expectations above them name what the
// engine must hold afterwards.
class OldFilmTest : public OldProjectTest {
protected:
    /// `idShift` is added to every track ID; `furtherTracks` go behind the audio tracks of the layout.
    void Compose(const Layout& layout, int furtherSongTrack = -1, int idShift = 0,
                 std::string_view furtherTracks = {}) {
        // Version and tracks are replaced, not extended, so a test can compose several layouts one
        // after another. `overlaySpeed` and `withTimecode` are read here and must be set before
        // the call.
        project.version = layout.version;
        project.tracks =
            OldGroupsXml(VideoGroup(layout, idShift),
                         AudioGroup(layout, furtherSongTrack, idShift) + std::string(furtherTracks));
    }

    /// The title of the versions before 300 is not built. It is named by the ID that it stores.
    static std::vector<std::string> ExpectedRejections(const std::string& version, int timeline = 0,
                                                       int titleTrack = 4) {
        // The comparison is by text. It gives the numeric order because the versions have four
        // digits with leading zeros, and an empty version sorts before "0300", so it counts as an
        // old one.
        if (version >= "0300") {
            return {};
        }
        // The 5 s are the start of the title that `VideoGroup` writes. For timeline 2 and the
        // default track this gives "not built: timeline 2, track 4, 5 s".
        return {"not built: timeline " + std::to_string(timeline) + ", track " + std::to_string(titleTrack) +
                ", 5 s"};
    }

    /// The tracks that every version comes to have.
    static std::vector<std::string> ExpectedTracks(const std::string& version) {
        // The position in this list is the engine's track index that the other checks use: 0 and 1
        // are the main picture and sound, 2 the effects, 3 and 4 the overlay and its sound, 5 the
        // title, 6 the voice and 7 the music.
        std::vector<std::string> tracks{"V 0-4 3-7 6-10", "A 0-4 3-7 6-10", "E 2-5",  "V 1-3", "A 1-3",
                                        "V 5-8",          "A 0-2",          "A 2-10", "V"};
        // The two conditions add up. A version such as "0200" meets both and comes to ten tracks,
        // with "A 0-0" at index 4 and "V 0-0" at index 5.
        if (version < "0500") {
            tracks[4] = "A 0-0";  // The overlay's sound is an empty clip.
        }
        if (version < "0300") {
            tracks[5] = "V 0-0";       // So is the title,
            tracks.emplace_back("V");  // and the last track stays.
        }
        return tracks;
    }

    /// Each clip of each track: its times, the part of its medium that it plays, its mute and its user data.
    std::vector<std::string> Contents(std::size_t timeline = 0) {
        std::vector<std::string> lines;
        for (const standin::Track& track : host.engine.timelines.at(timeline).tracks) {
            for (const standin::Clip& clip : track.clips) {
                const ENGINE_CLIP_INFO& info = clip.Info();
                // In and out point are stored in the part that belongs to the kind of clip. A clip
                // that is not a video is read through its audio part.
                const bool isVideo = info.dwClipType == TYPE_MASTER_VIDEO;
                const Time inPoint = isVideo ? info.video.cnsInPoint : info.audio.cnsInPoint;
                const Time outPoint = isVideo ? info.video.cnsOutPoint : info.audio.cnsOutPoint;
                // The pointer may be null. The size is then given as 0, so the hexadecimal text is
                // empty and nothing is read through the pointer.
                const auto* userData = static_cast<const std::uint8_t*>(info.pUserData);
                lines.push_back(Seconds(info.cnsTLBegin, info.cnsTLEnd) + " plays " + std::to_string(inPoint) +
                                "-" + std::to_string(outPoint) + " mute " + std::to_string(clip.mute) + " " +
                                ToUtf8(HexEncode({userData, userData != nullptr ? info.dwUserDataSize : 0})));
            }
            // The separator is written for an empty track too. Without it, a clip that moved to a
            // neighbouring track would leave the same lines.
            lines.emplace_back("--");
        }
        return lines;
    }

    // Reads tracks 0, 1, 6 and 7 by index, so callers first assert the result of `Tracks`. With
    // another track order these checks would look at the wrong clips or at none.
    void ExpectTransitionsAndSound(std::size_t timeline) {
        const auto clip = [&](std::size_t track, std::size_t index) -> standin::Clip& {
            return host.engine.ClipAt(track, index, timeline);
        };
        // Both transitions are stored on the B track, yet the engine holds them at the end of the
        // clip that is left: the wipe at 3-4 on the first clip and the iris at 6-7 on the second.
        EXPECT_EQ(Describe(clip(0, 0).Info().video.PostTransition), "wipe 3-4");
        EXPECT_EQ(Describe(clip(0, 1).Info().video.PostTransition), "iris 6-7");
        EXPECT_EQ(Describe(clip(0, 2).Info().video.PostTransition), "none");
        EXPECT_EQ(Describe(clip(1, 0).Info().audio.PostTransition), "KELVO_AudTr_LinearFade 3-4");
        // The last clip stores the same cross-fade as the first, but no clip follows that it could
        // fade into. The fade is expected to remain with a length of zero.
        EXPECT_EQ(Describe(clip(1, 2).Info().audio.PostTransition), "KELVO_AudTr_LinearFade 0-0");
        EXPECT_EQ(clip(1, 0).mute, 0U);
        EXPECT_EQ(clip(1, 1).mute, 1U);

        // The keys of the fade-out stand at 1 s and 2 s, and their distance gives the duration of
        // one second.
        EXPECT_EQ(clip(6, 0).Info().audio.cnsFadeOutDuration, kSecond);
        // The voice stores no volume keys. It is expected to get one at its start and one at its
        // end, 2 s, both at full volume.
        EXPECT_THAT(clip(6, 0).volumeKeys, ElementsAre(VolumeKey{0, 1}, VolumeKey{2 * kSecond, 1}));
        EXPECT_EQ(clip(7, 0).Info().audio.cnsFadeInDuration, 2 * kSecond);
        // The second key is stored at 5 s, but the clip lasts from 2 to 10 s. The last value is
        // expected at the clip's end, which is 8 s after its start.
        EXPECT_THAT(clip(7, 0).volumeKeys, ElementsAre(VolumeKey{0, 0.5F}, VolumeKey{8 * kSecond, 0.25F}));
        // The music track stores two gains, 0.5 and then 0.75, and the later one counts.
        EXPECT_EQ(host.engine.TrackAt(7, timeline).gain, 0.75F);
        EXPECT_EQ(host.engine.TrackAt(7, timeline).state, 1U);
        EXPECT_EQ(host.engine.TrackAt(6, timeline).state, 0U);
    }

    /// What the tests of roles add to the film: the attributes of the overlay's clip, and a time code.
    std::string overlaySpeed;
    // Has an effect only for a layout with three title tracks, because `VideoGroup` puts the time
    // code on the third.
    bool withTimecode = false;

private:
    // Takes the times in whole seconds and writes them in engine units, in the order given. `{{3,
    // "1"}, {4, "0"}}` becomes a value of 1 at 3 s and of 0 at 4 s.
    static std::string Keys(std::string_view name, std::initializer_list<std::pair<int, const char*>> keys) {
        std::string linears;
        for (const auto& [second, value] : keys) {
            linears += LinearXml(second * kSecond, value);
        }
        return ParamXml(name, "", "FLOAT", linears);
    }

    static std::string Sound(std::string_view params) { return OldEffectXml("volume", 0, 0, params); }

    // Writes the main composite first, then the overlays, the titles and, if asked for, the time
    // code. The shift goes into the written IDs alone, while the choices of content compare the
    // unshifted ones.
    std::string VideoGroup(const Layout& layout, int idShift) const {
        const std::string wipes = Transition("wipe", 3, 4) + Transition("iris", 6, 7);
        std::string group = OldCompositeXml(
            OldTrackXml("MVIDEO_A", idShift, Clip(kFilm, 0, 4) + Clip(kFilm, 6, 10)) +
            OldTrackXml("MVIDEO_B", idShift, Clip(kFilm, 3, 7) + wipes) +
            DummyEffectXml("EFFECT", 2 + idShift) + OldEffectXml("blur", 2 * kSecond, 5 * kSecond));
        // Only the overlay with ID 3 gets a clip and its placement. The others are written empty,
        // so that the load has something to clean up.
        for (const int id : layout.pips) {
            group +=
                OldTrackXml("PIP", id + idShift,
                            id == 3 ? Clip(kFilm, 1, 3, {}, overlaySpeed) + Transition("place", 1, 3) : "");
        }
        // The same script is stored in two ways: before version 500 as the hexadecimal text of its
        // bytes, from then on as `Script` writes it.
        const Text script =
            layout.version < "0500" ? HexEncode(ScriptBytes({u"data Hello"})) : Script({u"data Hello"});
        for (const int id : layout.titles) {
            group += DummyEffectXml("TITLE", id + idShift);
            // One title is enough, on the first title track. It lasts from 5 to 8 s, which is
            // where the expected "V 5-8" and the reported 5 s come from.
            if (id == layout.titles.front()) {
                group += OldEffectXml("title", 5 * kSecond, 8 * kSecond,
                                      ParamXml("TEMPLATE_BUFFER", ToUtf8(script)));
            }
        }
        if (withTimecode && layout.titles.size() == 3) {
            // The third title track holds the time codes, which go into the main video clips that they start
            // with.
            group +=
                OldCompositeXml(DummyEffectXml("TITLE", layout.titles.back() + idShift) +
                                OldEffectXml("timecode", 0, 4 * kSecond, ParamXml("TIMECODE_TEXT", "Harbour")));
        }
        return group;
    }

    // Writes the main sound and then the further audio tracks, whose content depends on the role
    // that the layout gives to their ID. An ID without a role yields an empty track.
    static std::string AudioGroup(const Layout& layout, int furtherSongTrack, int idShift) {
        const std::string crossFade = Sound(Keys("CROSSFADEOUT", {{3, "1"}, {4, "0"}}));
        std::string group =
            MainAudioXml(1 + idShift, Clip(kFilm, 0, 4, crossFade) + Clip(kFilm, 6, 10, crossFade),
                         Clip(kFilm, 3, 7, {}, AttributeXml("MUTE", "TRUE")));
        for (const int id : layout.audios) {
            std::string content;
            // This is asked first, so an ID that is named here gets the film's sound even if it is
            // the voice or the music as well. The track named by `furtherSongTrack` also plays the
            // film and not the song. A value of -1 stands for no such track.
            if (id == layout.pairedAudio || id == furtherSongTrack) {
                content = Clip(kFilm, 1, 3);
            } else if (id == layout.voice) {
                content = Clip(kSong, 0, 2, Sound(Keys("FADEOUT", {{1, "1"}, {2, "0"}})));
            } else if (id == layout.music) {
                // The fade and the volume keys are in an effect inside the clip, while the gains
                // are in a second effect behind it, which belongs to the track.
                content = Clip(kSong, 2, 10,
                               Sound(Keys("FADEIN", {{0, "0"}, {2, "1"}}) +
                                     Keys("KEYFRAME", {{0, "0.5"}, {5, "0.25"}}))) +
                          Sound(ParamXml("GAIN", "0.5") + ParamXml("GAIN", "0.75"));
            }
            group += OldTrackXml("AUDIO", id + idShift, content,
                                 id == layout.music ? AttributeXml("MUTE", "TRUE") : "");
        }
        return group;
    }
};

// The constructor composes the film for the layout of the current run, so a test body starts with
// a finished project and has only to load or convert it.
class OldVersionTest : public OldFilmTest, public testing::WithParamInterface<Layout> {
protected:
    OldVersionTest() { Compose(GetParam()); }
};

TEST_P(OldVersionTest, LoadsWithItsTracksTransitionsAndSound) {
    ASSERT_EQ(host.LoadText(project), S_OK);

    ASSERT_EQ(Tracks(), ExpectedTracks(project.version));
    ExpectTransitionsAndSound(0);
    EXPECT_EQ(RejectedClips(), ExpectedRejections(project.version));
}

TEST_P(OldVersionTest, LoadsIntoALaterTimeline) {
    host.engine.timelines.resize(3);
    // The track in timeline 0 is there to be left alone. It is empty, so a clean-up that reached
    // beyond the timeline being loaded would remove it.
    host.engine.timelines[0].Add(kAudioTrack);

    ASSERT_EQ(host.LoadTextToTimeline(project, 2), S_OK);

    ASSERT_EQ(Tracks(2), ExpectedTracks(project.version));
    ExpectTransitionsAndSound(2);
    EXPECT_THAT(Tracks(0), ElementsAre("A"));
    EXPECT_EQ(RejectedClips(), ExpectedRejections(project.version, 2));
}

TEST_P(OldVersionTest, IsSavedInTheCurrentVersionAndLoadsAgain) {
    ASSERT_EQ(host.LoadText(project), S_OK);
    host.HandBackMedia();
    // An empty clip holds nothing, so it is not saved and the save loses nothing.
    EXPECT_EQ(host->NewProject(), S_OK);
    // The text is taken after the project has been closed with `NewProject`, and the load below
    // has nothing but this text to build from.
    const std::string saved = host.GetText().text;
    EXPECT_EQ(SavedXml(saved).Value("@VERSION"), "1600");

    ASSERT_EQ(host.LoadText(saved), S_OK);

    std::vector<std::string> expected = ExpectedTracks(project.version);
    for (std::string& track : expected) {
        // Cuts "A 0-0" to "A" and "V 0-0" to "V", since the empty clip is gone but its track is
        // not. The other entries are resized to their own length and stay as they are.
        track.resize(track.ends_with(" 0-0") ? 1 : track.size());
    }
    ASSERT_EQ(Tracks(), expected);
    EXPECT_EQ(ViewOf(VideoAt(0).pwszFileName), film);
    EXPECT_EQ(Describe(VideoAt(0).PostTransition), "wipe 3-4");
    EXPECT_THAT(host.engine.ClipAt(7, 0).volumeKeys,
                ElementsAre(VolumeKey{0, 0.5F}, VolumeKey{8 * kSecond, 0.25F}));
}

TEST_P(OldVersionTest, IsConvertedAsItIsOrPackedAndLoadsFromWhereItWent) {
    // Where the project's files are already.
    host->SetBaseFolder((host.sandbox.Path() + u'/').c_str());
    const TextResult converted = host.Convert(project);
    ASSERT_EQ(converted.result, S_OK);
    ASSERT_EQ(host.LoadText(converted.text), S_OK);
    // Unlike the saved project above, a converted one still brings the empty clips of the old
    // versions, so the list is compared without being cut.
    EXPECT_EQ(Tracks(), ExpectedTracks(project.version));
    ExpectTransitionsAndSound(0);

    // The package gets every file of the project under its own name.
    std::filesystem::create_directories(host.sandbox.Native("pack"));
    // Copies the file that the host is asked about into the package and answers with the bare file
    // name. The answer has to be given inside the call, and the return value tells whether it was
    // accepted.
    const auto collect = [this](void* param, void*) {
        const std::filesystem::path file(static_cast<const char16_t*>(param));
        // Several clips play the same file, so it can come up again. Without `skip_existing` the
        // second copy would throw.
        std::filesystem::copy_file(file, host.sandbox.Native("pack") / file.filename(),
                                   std::filesystem::copy_options::skip_existing);
        return host->SetRelinkedPath(file.filename().u16string().c_str()) == S_OK;
    };
    host.On(HostCallback_RelinkFile, collect);
    host.On(HostCallback_RelinkMediaFile, collect);
    const TextResult packed = host.Convert(project, /*pack=*/true);
    ASSERT_EQ(packed.result, S_OK);

    // With the originals gone, the load below can succeed only if the packed text leads to the
    // copies in the package.
    for (const Text& original : {film, song, photo}) {
        std::filesystem::remove(std::filesystem::path(original));
    }
    host.Restart();
    // The package refers to its files by bare names, so the base folder must be set before the
    // load for them to be found.
    host->SetBaseFolder(host.sandbox.Path("pack/").c_str());
    ASSERT_EQ(host.LoadText(packed.text), S_OK);
    EXPECT_EQ(Tracks(), ExpectedTracks(project.version));
    ExpectTransitionsAndSound(0);
    EXPECT_EQ(ViewOf(VideoAt(0).pwszFileName), host.sandbox.Path("pack/film.mp4"));
}

// The version serves as the name of the run. GoogleTest wants such names to be unique and made of
// letters, digits and underscores, so two layouts of one version or an empty one cannot stand in
// the table.
INSTANTIATE_TEST_SUITE_P(Versions, OldVersionTest, testing::ValuesIn(kLayouts),
                         [](const auto& test) { return test.param.version; });

TEST_F(OldFilmTest, AThirdOrFourthAudioTrackInUseGetsAVideoTrackBeforeTheTitles) {
    std::vector<std::string> expected = ExpectedTracks("0700");
    // The sound comes to stand behind an empty video track of its own, like the pair of an
    // overlay. Both go in at index 5, in front of the title, and move the title, the voice and the
    // music back by two.
    expected.insert(expected.begin() + 5, {"V", "A 1-3"});
    for (const int track : {24, 25}) {
        Compose(kLayouts[5], track);
        ASSERT_EQ(host.LoadText(project), S_OK);
        EXPECT_EQ(Tracks(), expected) << track;
    }
}

TEST_F(OldFilmTest, ClipsOnAudioTracksOfAFixedLayoutThatHaveNoRoleAreReportedWhereTheyStood) {
    // The layout is held by reference. That is fine for the entries of `kLayouts`, which live as
    // long as the program, but a temporary would dangle here.
    const struct {
        const Layout& layout;
        std::string furtherTracks;
        std::vector<std::string> rejected;
    } cases[] = {
        // From version 500 on, the ID gives a track its role, and these have none.
        {kLayouts[2],
         OldTrackXml("AUDIO", 7, Clip(kSong, 1, 3) + Clip(kSong, 4, 6)) +
             OldTrackXml("AUDIO", 40, Clip(kFilm, 2, 3)),
         {"not built: timeline 0, track 7, 1 s", "not built: timeline 0, track 7, 4 s",
          "not built: timeline 0, track 40, 2 s"}},
        // Before that, only the first two are looked at.
        {kLayouts[1],
         OldTrackXml("AUDIO", 7, Clip(kSong, 1, 3)) + OldTrackXml("AUDIO", 8, Clip(kSong, 9, 10)),
         {"not built: timeline 0, track 7, 1 s", "not built: timeline 0, track 8, 9 s"}},
    };
    for (const auto& [layout, furtherTracks, rejected] : cases) {
        Compose(layout, -1, 0, furtherTracks);
        // The reports of the previous case must go, or its rejected clips would be counted for
        // this one too.
        host.reports = {};
        ASSERT_EQ(host.LoadText(project), S_OK) << layout.version;
        EXPECT_EQ(Tracks(), ExpectedTracks(layout.version)) << layout.version;
        EXPECT_EQ(RejectedClips(), rejected) << layout.version;
    }
}

TEST_F(OldFilmTest, TheCleanUpRemovesNoTrackThatHoldsClips) {
    // The sound of the third overlay, whose picture has been deleted.
    Compose(kLayouts[4], 8);
    ASSERT_EQ(host.LoadText(project), S_OK);
    std::vector<std::string> expected = ExpectedTracks("0601");
    // The overlay's empty picture track stays because the track of its sound holds a clip, so the
    // two are kept as a pair.
    expected.insert(expected.begin() + 5, {"V", "A 1-3"});
    EXPECT_EQ(Tracks(), expected);

    ASSERT_EQ(Load(MainVideoXml(0), MainAudioXml(1, Clip(kFilm, 0, 4))), S_OK);
    EXPECT_THAT(Tracks(), ElementsAre("V", "A 0-4"));
}

TEST_F(OldFilmTest, AFurtherTimelineGetsItsOwnTracksAndNoCleanUp) {
    project.tracks = OldGroupsXml(MainVideoXml(0, Clip(kFilm, 0, 4)));
    // `title` serves as the place for whatever follows the first timeline in the project, here a
    // second timeline with an empty overlay track.
    project.title = ElementXml("TIMELINE", AttributeXml("ID", 1),
                               OldGroupsXml(MainVideoXml(0, Clip(kFilm, 0, 2)) + OldTrackXml("PIP", 2),
                                            MainAudioXml(1, Clip(kFilm, 0, 2))));
    // The new timeline is not the one right behind the first.
    host.engine.timelines.resize(3);

    // Timelines 0 to 2 exist already. The first stored timeline goes into 1 and the second is
    // appended as 3, where its empty overlay track is still present.
    ASSERT_EQ(host.LoadTextToTimeline(project, 1), S_OK);

    EXPECT_THAT(Tracks(1), ElementsAre("V 0-4"));
    EXPECT_THAT(Tracks(3), ElementsAre("V 0-2", "A 0-2", "V"));
}

TEST_F(OldFilmTest, TracksAreAddedInTheOrderOfTheirIdsWhateverTheIds) {
    // The IDs are 2,000,000,000, 1, 0 and -1. The expected order is 0, 1, 2,000,000,000, -1, so
    // the negative ID goes last, as an unsigned number would. The large gap creates no tracks in
    // between.
    ASSERT_EQ(Load(OldTrackXml("PIP", 2'000'000'000, Clip(kFilm, 0, 1) + Transition("place", 0, 1)) +
                       MainVideoXml(1, Clip(kFilm, 0, 4)),
                   MainAudioXml(0) + OldTrackXml("AUDIO", -1, Clip(kSong, 0, 1))),
              S_OK);

    EXPECT_THAT(Tracks(), ElementsAre("A", "V 0-4", "V 0-1", "A 0-1"));
    EXPECT_EQ(host.Count(HostCallback_ClipRejected), 0U);
}

TEST_F(OldFilmTest, TrackIdsThatDoNotCountFromZeroBuildWhatTheUsualIdsBuild) {
    // Roles that the IDs tell: an overlay four times as fast, which is limited less when it has no sound to
    // keep in step with, and a time code.
    overlaySpeed = AttributeXml("MEDIASTOP", 8 * kSecond);
    withTimecode = true;
    const std::string filmFile = ToUtf8(film);
    const std::string songFile = ToUtf8(song);
    const struct {
        Layout layout;
        int furtherSongTrack;
        /// The files of the sound tracks that a package gets after those of the pictures: none of an overlay's.
        std::vector<std::string> packedSound;
    } cases[] = {
        {kLayouts[3], -1, {songFile, songFile}},
        {kLayouts[4], -1, {songFile, songFile}},
        // With a song on the third audio track, which the clean-up moves.
        {kLayouts[5], 24, {songFile, songFile, filmFile}},
        // A project type and no version. Below version 601 the first audio tracks are the sound of overlays.
        {{.version = "",
          .pips = {3},
          .titles = {4},
          .audios = {5, 6},
          .pairedAudio = -1,
          .voice = 5,
          .music = 6},
         -1,
         {}},
    };
    for (const auto& tried : cases) {
        SCOPED_TRACE(tried.layout.version);
        // Every call that the engine got, what it holds, and the files that a package gets.
        const auto build = [&](int idShift) {
            Compose(tried.layout, tried.furtherSongTrack, idShift);
            std::string text = project.ToString();
            // The attribute has to vanish altogether, since an empty version is not the same as
            // none. If the text did not contain it, `erase` would throw and the test would fail
            // rather than try the wrong project.
            if (tried.layout.version.empty()) {
                text.erase(text.find(R"( VERSION="")"), std::string_view(R"( VERSION="")").size());
            }
            host.reports = {};
            standin::Calls().Record();
            EXPECT_EQ(host.LoadText(text), S_OK);
            // Calls and contents are taken before the conversion below, so that nothing it does
            // can get into them.
            const std::vector<std::string> calls = standin::Calls().EngineLines();
            const std::vector<std::string> contents = Contents();
            // Not by its engine track, which the usual IDs would give.
            EXPECT_EQ(RejectedClips(), ExpectedRejections(tried.layout.version, 0, 4 + idShift)) << idShift;

            // Reset once more, so that the list of packed files holds those of the conversion and
            // none from the load.
            host.reports = {};
            EXPECT_EQ(host.Convert(text, /*pack=*/true).result, S_OK);
            std::vector<std::string> packed;
            for (const HostCall& call : host.reports.calls) {
                if (call.code == HostCallback_RelinkFile) {
                    packed.push_back(call.text);
                }
            }
            return std::tuple(calls, contents, packed);
        };
        const auto usual = build(0);
        if (tried.layout.pips.size() > 1) {
            // The overlay lasts 2 s and wants to play 8 s, which is four times the speed. Without
            // paired sound it may. With it, the out point stays just below twice the speed, at 4 s
            // less 1000 units.
            const Time overlayEnd = tried.layout.pairedAudio < 0 ? 8 * kSecond : 4 * kSecond - 1000;
            EXPECT_EQ(VideoAt(3).cnsOutPoint, overlayEnd);
            EXPECT_EQ(ReadField(UserDataAt(0).szTimeCodeText), u"Harbour");
        }
        // The three main video clips and the overlay come first.
        std::vector<std::string> packed(4, filmFile);
        packed.insert(packed.end(), tried.packedSound.begin(), tried.packedSound.end());
        EXPECT_EQ(std::get<2>(usual), packed);

        // The heart of the test: with 20 added to the track IDs, the engine calls, the clips and
        // the packed files must be the same as before.
        EXPECT_EQ(build(20), usual);
    }
}

TEST_F(OldFilmTest, AMissingTrackMovesNoOtherOffItsRole) {
    // A "0600" project whose empty sixth overlay has been deleted.
    Layout layout = kLayouts[3];
    // `layout` is a copy, so taking the ID 17 out of it leaves the shared table as it is for the
    // other tests.
    std::erase(layout.pips, 17);
    Compose(layout);

    ASSERT_EQ(host.LoadText(project), S_OK);

    // The same tracks with the same clips; only an empty title track is not kept.
    std::vector<std::string> expected = ExpectedTracks("0600");
    // Makes sure that the entry removed next is the empty title track. If the expected list
    // changed its end, `pop_back` would otherwise drop something else unnoticed.
    ASSERT_EQ(expected.back(), "V");
    expected.pop_back();
    EXPECT_EQ(Tracks(), expected);
    ExpectTransitionsAndSound(0);
}

// An A track takes the next track as its B track without looking at the kind. Here that is the
// first overlay, so of the two equal overlay clips only the second one is expected.
TEST_F(OldFilmTest, ATrackBehindAnATrackIsUsedUpWhateverItIs) {
    const std::string overlay = Clip(kFilm, 1, 3) + Transition("place", 1, 3);
    project.version = "0650";

    ASSERT_EQ(Load(OldTrackXml("MVIDEO_A", 0, Clip(kFilm, 0, 4)) + OldTrackXml("PIP", 1, overlay) +
                   OldTrackXml("PIP", 2, overlay)),
              S_OK);

    EXPECT_THAT(Tracks(), ElementsAre("V", "V", "V 1-3"));
}

// The overlay sits in a composite of its own and comes before the main tracks. It still has to
// reach index 3, the place that its ID has in the fixed layout.
TEST_F(OldFilmTest, AFixedLayoutPlaysAnOverlayThatIsNestedInTheMainComposite) {
    project.version = "0400";
    const std::string overlay =
        OldCompositeXml(OldTrackXml("PIP", 3, Clip(kFilm, 1, 3) + Transition("place", 1, 3)));

    ASSERT_EQ(Load(OldCompositeXml(overlay + OldTrackXml("MVIDEO_A", 0, Clip(kFilm, 0, 4)) +
                                   OldTrackXml("MVIDEO_B", 0))),
              S_OK);

    EXPECT_THAT(Tracks(), ElementsAre("V 0-4", "A", "E", "V 1-3", "A 0-0", "V", "A", "A", "V"));
}

TEST_F(OldFilmTest, AFurtherTimelineOfAFixedLayoutHasOnlyTheTracksThatItStores) {
    project.version = "0400";
    project.tracks = OldGroupsXml(MainVideoXml(0, Clip(kFilm, 0, 4)));
    project.title =
        ElementXml("TIMELINE", AttributeXml("ID", 1),
                   OldGroupsXml(MainVideoXml(0, Clip(kFilm, 0, 2)), MainAudioXml(1, Clip(kFilm, 0, 2))));

    ASSERT_EQ(host.LoadText(project), S_OK);

    EXPECT_THAT(Tracks(1), ElementsAre("V 0-2", "A 0-2"));
    EXPECT_EQ(Tracks(0).front(), "V 0-4");
    EXPECT_GT(Tracks(0).size(), 2U) << "the first timeline has the whole layout";
}

// The gaps at 2 and 4 to 7 are filled with empty tracks of the kind that the layout has there, so
// the track with ID 8 lands at index 8. The dummy with ID 25 adds no track and is not reported.
TEST_F(OldFilmTest, AFurtherTimelineOfAFixedLayoutHasEachTrackAtThePlaceThatItsIdNames) {
    // The IDs 2 and 4 to 7 are missing, and the time codes' dummy has the ID 25, past the layout's tracks.
    project.version = "0500";
    project.tracks = OldGroupsXml(MainVideoXml(0, Clip(kFilm, 0, 4)));
    const std::string overlay = OldTrackXml("PIP", 3, Clip(kFilm, 1, 3) + Transition("place", 1, 3));
    project.title = TimelineXml(
        1, OldGroupsXml(
               MainVideoXml(0, Clip(kFilm, 0, 2)) + overlay + OldCompositeXml(DummyEffectXml("TITLE", 25)),
               MainAudioXml(1, Clip(kFilm, 0, 2)) + OldTrackXml("AUDIO", 8, Clip(kFilm, 1, 3))));

    ASSERT_EQ(host.LoadText(project), S_OK);

    EXPECT_THAT(Tracks(1), ElementsAre("V 0-2", "A 0-2", "E", "V 1-3", "V", "A", "A", "V", "A 1-3"));
    EXPECT_THAT(RejectedClips(), testing::IsEmpty());
}

TEST_F(OldFilmTest, AnOldTimelineGetsIts3DTemplate) {
    project.tracks = OldGroupsXml(MainVideoXml(0, Clip(kFilm, 0, 4))) +
                     ElementXml("_3DTEMPLATE", "", ElementXml("CLIP", R"(FILENAME="scene" STOP="9")"));

    ASSERT_EQ(host.LoadText(project), S_OK);

    // Asserted, because the next checks read through the pointer.
    ASSERT_NE(host.engine.timelines.at(0).template3D, nullptr);
    EXPECT_EQ(ReadField(host.engine.timelines[0].template3D->Info().szFileName), u"scene");
    EXPECT_EQ(host.engine.timelines[0].template3D->Info().cnsStop, 9);
}

TEST_F(OldFilmTest, ARecordThatLacksItsCompanionFailsTheLoadAndLeavesTheManagerUsable) {
    // Each case leaves out the second half of something that is stored in pairs: a B track, the
    // music behind the voice, the placement of a second overlay clip, or the keys of a fade.
    const struct {
        const char* what;
        const char* version;
        std::string video;
        std::string audio;
    } cases[] = {
        {"video A without B", "0700", OldTrackXml("MVIDEO_A", 0), {}},
        {"audio A without B", "0700", {}, OldTrackXml("MAUDIO_A", 0)},
        {"voice without music", "0400", {}, OldTrackXml("AUDIO", 5)},
        {"overlay without placement",
         "0700",
         OldTrackXml("PIP", 0, Clip(kFilm, 0, 1) + Clip(kFilm, 1, 2) + Transition("place", 0, 1)),
         {}},
        {"fade without keys",
         "0700",
         {},
         OldTrackXml("AUDIO", 0, Clip(kSong, 0, 1, OldEffectXml("volume", 0, 0, ParamXml("FADEIN", ""))))},
    };
    for (const auto& broken : cases) {
        SCOPED_TRACE(broken.what);
        project.version = broken.version;
        EXPECT_EQ(Load(broken.video, broken.audio), E_INVALIDARG);
        // The same project is tried a second time through the other entry point, which must fail
        // in the same way and not trip over what the first attempt left.
        EXPECT_EQ(host.LoadTextToTimeline(project, 0), E_INVALIDARG);
        EXPECT_EQ(host.engine.mode, 1U);

        // Replaces the version and the tracks of the broken project. The full film must then load,
        // which shows that the failed attempts left nothing behind.
        Compose(kLayouts[5]);
        ASSERT_EQ(host.LoadText(project), S_OK);
        EXPECT_EQ(Tracks(), ExpectedTracks("0700"));
    }
}

}  // namespace
}  // namespace orvi::test
