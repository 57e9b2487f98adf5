// What becomes of a storyboard whose media are not where it says.
#include <cstdlib>
#include <cstring>
#include <deque>

#include "legacy/binary/binary_fixture.h"
#include "orvi/dialog.h"
#include "platform/file_system.h"

namespace orvi::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Picks the given files in turn, and is cancelled after them.
struct Dialog : standin::Object<IOpenFileDialog> {
    // Records the request before looking for a pick, so that cancelled dialogs are counted too. A
    // cancelled one returns S_FALSE and leaves the path untouched.
    HRESULT Show(const char16_t* description, const char16_t* pattern, char16_t** path) override {
        filters.push_back(Concat(description, u"|", pattern));
        if (picks.empty()) {
            return S_FALSE;
        }
        // The bytes have to be taken before pop_front destroys the text they come from.
        const Bytes picked = TextToBytes(picks.front());
        picks.pop_front();
        *path = static_cast<char16_t*>(std::memcpy(std::malloc(picked.size()), picked.data(), picked.size()));
        return S_OK;
    }

    // Empty unless a test fills it, which means that every dialog is cancelled.
    std::deque<Text> picks;
    std::vector<Text> filters;
};

class BinaryMissingMedia : public BinaryFixture {
protected:
    // The path matters for Locate_UsePath; the other actions are given an empty one.
    struct Answer {
        std::uint32_t action;
        Text path;
    };

    // Puts the dialog where the import creates its file dialog, and answers requests for missing
    // media from the map. Tests may change the map between loads, because the handler looks into
    // it at each call.
    BinaryMissingMedia() {
        standin::Classes().ServeObject(kOpenFileDialogClassId, dialog);
        host.On(HostCallback_MediaMissing, [this](void*, void* third) {
            // The key has to match the path as the library spells it, including its case.
            const auto answer = answers.find(Text(ReadField(static_cast<ORVI_MEDIA_ENTRY*>(third)->szPath)));
            if (answer == answers.end()) {
                return false;
            }
            // The answer has to be in place before the handler returns true. A path without an
            // entry returns false, which leaves the request unanswered.
            host->AnswerLocateRequest(answer->second.action, answer->second.path.c_str());
            return true;
        });
    }

    Dialog dialog;
    std::map<Text, Answer> answers;  ///< by the path that is asked about
};

// Both new files last 10 seconds, and several ranges run past that end. A range that is short
// enough moves back with its length kept, and a longer one becomes the whole file, while the
// places on the timeline stay as they were.
TEST_F(BinaryMissingMedia, RelinkedClipsAreTrimmedToTheirNewFiles) {
    answers[u"D:\\a.avi"] = {Locate_UsePath, Medium("new.mp4", 10 * kSecond)};
    answers[u"D:\\b.wav"] = {Locate_UsePath, Medium("new.wav", 10 * kSecond)};
    const auto sound = [](Time in, Time out) {
        return AudioChunk{u"D:\\b.wav", 0, 8 * kSecond, in * kSecond, out * kSecond};
    };
    // The first scene spells the path in another case than the library and is relinked all the
    // same.
    const std::string project =
        LibraryChunk({u"D:\\a.avi", u"D:\\b.wav"}) +
        SceneChunk(u"d:\\A.AVI", kSecond, 3 * kSecond, sound(7, 12).AsAddedSound()) +
        SceneChunk(u"D:\\a.avi", 8 * kSecond, 12 * kSecond) +
        SceneChunk(u"D:\\a.avi", 8 * kSecond, 12 * kSecond, NumberChunk(0x2009, Time{0})) +
        sound(1, 9).AsClip() + sound(2, 14).AsClip();

    // The second load follows one that ended in another phase.
    for (int load = 0; load < 2; ++load) {
        ASSERT_EQ(Load(project), S_OK);
        EXPECT_THAT(ClipsOn(kMainVideo),
                    ElementsAre(Placed{"new.mp4", 0, 2, 1, 3}, Placed{"new.mp4", 2, 6, 8, 12},
                                Placed{"new.mp4", 6, 10, 6, 10}));
        // The scene asks for 8 to 12 of a 10 second file, so its scene range moves back by 2 to 6
        // to 10, while the range it plays still reads 8 to 12. The next clip, which differs by
        // chunk 0x2009, plays 6 to 10 and has the whole file as its scene.
        EXPECT_EQ(InfoAt(kMainVideo, 1).video.cnsSceneBegin, 6 * kSecond);
        EXPECT_EQ(InfoAt(kMainVideo, 1).video.cnsSceneEnd, 10 * kSecond);
        EXPECT_EQ(InfoAt(kMainVideo, 2).video.cnsSceneBegin, 0);
        EXPECT_EQ(InfoAt(kMainVideo, 2).video.cnsSceneEnd, 10 * kSecond);
        // The added sound asked for 7 to 12 and moves back by 2 to 5 to 10.
        EXPECT_THAT(ClipsOn(kSceneAudio), ElementsAre(Placed{"new.wav", 0, 8, 5, 10}));
        // The range 1 to 9 fits and stays. The range 2 to 14 is 12 seconds long, more than the
        // file has, and becomes 0 to 10.
        EXPECT_THAT(ClipsOn(kStandaloneAudio),
                    ElementsAre(Placed{"new.wav", 0, 8, 1, 9}, Placed{"new.wav", 0, 8, 0, 10}));
    }
    // The host has answered for every file, so the user must not be asked.
    EXPECT_THAT(dialog.filters, IsEmpty());
}

TEST_F(BinaryMissingMedia, OnlyWhatTheHostGivesUpTurnsBlack) {
    // The answers cover two of the three library paths. The third goes unanswered, and the
    // unlisted film and sound don't appear in the library at all.
    answers[u"/gone/found.mp4"] = {Locate_UsePath, film};
    answers[u"/gone/skipped.mp4"] = {Locate_Skip, {}};
    std::string project = LibraryChunk({u"/gone/found.mp4", u"/gone/skipped.mp4", u"/gone/other.mp4"});
    for (const char16_t* path :
         {u"/gone/found.mp4", u"/gone/skipped.mp4", u"/gone/other.mp4", u"/gone/unlisted.mp4"}) {
        project += SceneChunk(path, 0, kSecond);
    }
    project += AudioChunk{u"/gone/unlisted.wav", 0, kSecond, 0, kSecond}.AsClip();

    ASSERT_EQ(Load(project), S_OK);
    // Only the skipped film turns into the black clip "0,0,0", which plays no range. The
    // unanswered and the unlisted ones keep their own names and ranges, so a plain skip reaches no
    // further than its file.
    EXPECT_THAT(ClipsOn(kMainVideo),
                ElementsAre(Placed{"film.mp4", 0, 1, 0, 1}, Placed{"0,0,0", 1, 2},
                            Placed{"other.mp4", 2, 3, 0, 1}, Placed{"unlisted.mp4", 3, 4, 0, 1}));
    EXPECT_THAT(ClipsOn(kStandaloneAudio), ElementsAre(Placed{"unlisted.wav", 0, 1, 0, 1}));

    // Skipping all also takes the media after this one, listed or not: their scenes turn black and
    // the sound is dropped. The film found before it stays relinked.
    answers[u"/gone/skipped.mp4"] = {Locate_SkipAll, {}};
    ASSERT_EQ(Load(project), S_OK);
    EXPECT_THAT(ClipsOn(kMainVideo), ElementsAre(Placed{"film.mp4", 0, 1, 0, 1}, Placed{"0,0,0", 1, 2},
                                                 Placed{"0,0,0", 2, 3}, Placed{"0,0,0", 3, 4}));
    EXPECT_THAT(ClipsOn(kStandaloneAudio), IsEmpty());

    // A saved black clip comes back with its place but without the file name "0,0,0".
    ASSERT_EQ(host.LoadText(host.SaveText()), S_OK);
    EXPECT_THAT(ClipsOn(kMainVideo), ElementsAre(Placed{"film.mp4", 0, 1, 0, 1}, Placed{"", 1, 2},
                                                 Placed{"", 2, 3}, Placed{"", 3, 4}));
}

TEST_F(BinaryMissingMedia, AStandaloneSoundWithoutAPathKeepsItsPlaceUntilAllIsSkipped) {
    // The missing film has no scene. It is listed so that the host gets a request, and with it the
    // chance to skip one file or all.
    const std::string project = LibraryChunk({u"/gone/a.mp4"}) +
                                AudioChunk{song, 0, kSecond, 0, kSecond}.AsClip() +
                                AudioChunk{{}, 2 * kSecond, 4 * kSecond, kSecond, 3 * kSecond}.AsClip() +
                                AudioChunk{song, 5 * kSecond, 6 * kSecond, 0, kSecond}.AsClip();
    // The last sound stays at 5 to 6 in both cases: leaving out the one before it closes no gap.
    const Placed first{"song.wav", 0, 1, 0, 1};
    const Placed last{"song.wav", 5, 6, 0, 1};
    const std::pair<std::uint32_t, std::vector<Placed>> cases[] = {
        {Locate_SkipAll, {first, last}},
        {Locate_Skip, {first, {"", 2, 4, 1, 3}, last}},
    };
    for (const auto& [action, clips] : cases) {
        answers[u"/gone/a.mp4"] = {action, {}};
        ASSERT_EQ(Load(project), S_OK);
        EXPECT_EQ(ClipsOn(kStandaloneAudio), clips) << action;
    }
    // Only the first load left it out.
    EXPECT_THAT(NotBuilt(), ElementsAre(Place{kStandaloneAudio, 2}));
    // The host learns of the sound without a path as of any missing medium, and of no other.
    EXPECT_EQ(host.engine.ClipAt(kStandaloneAudio, 1).Item<Text>(ClipAttr_MissingMediaPath), u"");
    EXPECT_EQ(host.engine.ClipAt(kStandaloneAudio, 1).Item<std::int32_t>(ClipAttr_MissingMedia), 1);
    EXPECT_THAT(host.engine.ClipAt(kStandaloneAudio, 0).items, IsEmpty());

    // The sound is probed and announced like any other.
    answers.clear();
    // Drops what the earlier loads reported, so that the three texts below belong to this load
    // alone.
    host.reports = {};
    ASSERT_EQ(Load(project), S_OK);
    EXPECT_THAT(ClipsOn(kStandaloneAudio), ElementsAre(first, Placed{"", 2, 4, 1, 3}, last));
    EXPECT_THAT(host.TextsOf(HostCallback_LocateFile), ElementsAre(ToUtf8(song), "", ToUtf8(song)));
    EXPECT_THAT(host.CallsOf(HostCallback_LocateFile), testing::Each(testing::Field(&HostCall::number, 1)));
}

// Unlike a sound that has no path to begin with, one whose file was skipped carries no
// missing-media items, and no LocateFile call is made for it. It still holds its place from 2 to 4
// with an empty file name.
TEST_F(BinaryMissingMedia, AStandaloneSoundWhoseFileTheHostSkipsKeepsItsPlaceUntilAllIsSkipped) {
    const std::string project =
        LibraryChunk({u"/gone/b.wav"}) +
        AudioChunk{u"/gone/b.wav", 2 * kSecond, 4 * kSecond, kSecond, 3 * kSecond}.AsClip();
    answers[u"/gone/b.wav"] = {Locate_Skip, {}};
    ASSERT_EQ(Load(project), S_OK);
    EXPECT_THAT(ClipsOn(kStandaloneAudio), ElementsAre(Placed{"", 2, 4, 1, 3}));
    EXPECT_THAT(host.engine.ClipAt(kStandaloneAudio, 0).items, IsEmpty());
    EXPECT_EQ(host.Count(HostCallback_LocateFile), 0U) << "nothing to ask about a skipped file";

    // Has to be checked before the next load, which adds its own rejection to the same reports.
    EXPECT_THAT(NotBuilt(), IsEmpty());

    answers[u"/gone/b.wav"] = {Locate_SkipAll, {}};
    ASSERT_EQ(Load(project), S_OK);
    EXPECT_THAT(ClipsOn(kStandaloneAudio), IsEmpty());
    EXPECT_THAT(NotBuilt(), ElementsAre(Place{kStandaloneAudio, 2}));
}

TEST_F(BinaryMissingMedia, AFakeImageUriThatNamesNoFileIsNotLookedForInTheCurrentFolder) {
    // Taken as a path relative to the current folder, each URI would name a film: the one leads out of the
    // fake-image folder, and no fake-image folder is set for the other.
    host.sandbox.Write("ORVI:/FakeImage/film.mp4");
    // Repeated slashes count as one, so from here the first URI climbs out of ORVI:/FakeImage to
    // the film.mp4 of the fixture, and the second names the file just written.
    const CurrentFolderScope inSandbox(host.sandbox.Path());
    for (const Text uri : {u"ORVI://FakeImage//../../film.mp4", u"ORVI://FakeImage//film.mp4"}) {
        SCOPED_TRACE(ToUtf8(uri));
        // Proves the trap is set: if the URI named no file as a relative path, the checks below
        // would hold for an import that did look there.
        ASSERT_TRUE(IsFile(uri));
        host.reports = {};
        standin::Calls().Record();

        ASSERT_EQ(Load(SceneChunk(uri, 0, kSecond) + AudioChunk{uri, 0, kSecond, 0, kSecond}.AsClip()), S_OK);
        EXPECT_THAT(ClipsOn(kMainVideo), ElementsAre(Placed{"0,0,0", 0, 1}));
        // The scene turns black, yet the clip keeps the full URI as its missing path.
        EXPECT_EQ(host.engine.ClipAt(kMainVideo, 0).Item<Text>(ClipAttr_MissingMediaPath), uri);
        EXPECT_EQ(host.engine.ClipAt(kMainVideo, 0).Item<std::int32_t>(ClipAttr_MissingMedia), 1);
        EXPECT_THAT(ClipsOn(kStandaloneAudio), ElementsAre(Placed{"", 0, 1, 0, 1}));
        EXPECT_EQ(host.engine.ClipAt(kStandaloneAudio, 0).Item<Text>(ClipAttr_MissingMediaPath), uri);
        EXPECT_EQ(host.engine.ClipAt(kStandaloneAudio, 0).Item<std::int32_t>(ClipAttr_MissingMedia), 1);
        // The URI must not reach the host as a file to locate; an empty text, or no call, is all
        // that passes.
        EXPECT_THAT(host.TextsOf(HostCallback_LocateFile), testing::Each(""));
        EXPECT_THAT(host.TextsOf(HostCallback_MediaMissing), IsEmpty());
        EXPECT_THAT(standin::Calls().Lines({"MediaInfo.Open"}),
                    testing::Each(testing::Not(testing::HasSubstr("film"))));
    }
}

// An abort is no failure, and both loads return S_OK. Given during the check of the library, it
// comes before any track exists.
TEST_F(BinaryMissingMedia, AnAbortEndsTheImport) {
    const std::string scenes = SceneChunk(film, 0, kSecond) + SceneChunk(film, 0, kSecond);
    answers[u"/gone/a.mp4"] = {Locate_Abort, {}};
    ASSERT_EQ(Load(LibraryChunk({u"/gone/a.mp4"}) + scenes), S_OK);
    EXPECT_THAT(host.engine.timelines[0].tracks, IsEmpty());

    // This project has no library, so the abort comes from a LocateFile call instead. Of the two
    // scenes one is left, complete with its picture and its sound, and the other is not built.
    host.On(HostCallback_LocateFile,
            [&](void*, void*) { return host->AnswerLocateRequest(Locate_Abort, nullptr); });
    ASSERT_EQ(Load(scenes), S_OK);
    EXPECT_EQ(ClipsOn(kMainVideo).size(), 1U);
    EXPECT_EQ(ClipsOn(kMainAudio).size(), 1U);
}

TEST_F(BinaryMissingMedia, TheUserPicksAnAddedSoundOfTheSameName) {
    const std::string scene =
        SceneChunk(film, 0, kSecond, AudioChunk{u"D:\\song.wav", 0, kSecond, 0, kSecond}.AsAddedSound());
    // The first pick differs from song.wav in case and is refused, the second matches although it
    // lies in another folder, and the third dialog finds no pick and is cancelled. Hence only the
    // middle scene gets its sound.
    dialog.picks = {host.sandbox.Write("Song.wav"), host.sandbox.Write("音楽/song.wav")};
    ASSERT_EQ(Load(scene + scene + scene), S_OK);

    // Three dialogs for three scenes with the same path: neither a refusal nor a pick is
    // remembered for the next scene.
    EXPECT_THAT(dialog.filters, testing::AllOf(testing::SizeIs(3), testing::Each(u"song.wav|song.wav")));
    EXPECT_THAT(ClipsOn(kSceneAudio), ElementsAre(Placed{"song.wav", 1, 2, 0, 1}));
    // The full path is needed here, since the fixture's own song has the same file name.
    EXPECT_EQ(InfoAt(kSceneAudio, 0).audio.pwszFileName, host.sandbox.Path("音楽/song.wav"));
    // The sounds whose files were not picked are left out.
    EXPECT_THAT(NotBuilt(), ElementsAre(Place{kSceneAudio, 0}, Place{kSceneAudio, 2}));
}

}  // namespace
}  // namespace orvi::test
