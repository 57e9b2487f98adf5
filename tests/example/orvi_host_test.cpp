// Runs the orvi-host program as a user does.
#include <algorithm>
#include <bit>
#include <cstdlib>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/unicode.h"
#include "support/binary_project.h"
#include "support/costly_projects.h"
#include "support/old_project_xml.h"
#include "support/project_xml.h"
#include "support/sandbox.h"
#include "support/saved_xml.h"

namespace orvi::test {
namespace {

using ::testing::AllOf;
using ::testing::AnyOf;
using ::testing::Contains;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// Result of one run of the program. The exit code is -1 when the run did not end by a normal exit,
// for instance when a signal killed it, so a crash cannot pass for the ordinary failure code 1.
struct Outcome {
    int exitCode;
    std::string out;
    std::string err;
};

// Fixture with a sandbox of its own for each test, since GoogleTest builds a new fixture object
// per test. Files written by one test are therefore not there for the next, but within a test
// saved.xml, out.txt and err.txt stay between runs until something replaces them.
class OrviHost : public ::testing::Test {
protected:
    /// The shell command that runs it inside the sandbox, its output going to out.txt and err.txt.
    std::string CommandOf(const std::string& arguments) const {
        // The cd comes first, so that relative names in the arguments and the two output files
        // land in the sandbox. The exec replaces the shell by the program, so the status and the
        // resource usage that a caller waits for are the program's own and not those of a shell
        // around it. The paths stand in single quotes and so must not contain one; the arguments
        // are left to the shell to split.
        return "cd '" + sandbox.Native().string() + "' && exec '" ORVI_HOST "' " + arguments +
               " >out.txt 2>err.txt";
    }

    /// Runs it inside the sandbox.
    Outcome Run(const std::string& arguments) {
        // std::system returns after the command has ended, so both output files are complete when
        // they are read below.
        const int status = std::system(CommandOf(arguments).c_str());
        // The raw status packs the exit code together with the way the process ended, so it has to
        // be unpacked before it can be compared with 0 or 1.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, sandbox.Read("out.txt"), sandbox.Read("err.txt")};
    }

    /// Runs it inside the sandbox, and gives its exit code and its peak resident size in bytes.
    std::pair<int, std::int64_t> RunMeasured(const std::string& arguments) {
        // Built before the fork, which leaves the child nothing to do but start the shell.
        const std::string command = CommandOf(arguments);
        const pid_t child = fork();
        if (child == 0) {
            execl("/bin/sh", "sh", "-c", command.c_str(), nullptr);
            // Reached if the shell could not be started. 127 is the code shells give for a command
            // that was not found, and _exit skips the exit handlers and the flushing of output
            // buffers that the child copied from the test process.
            _exit(127);
        }
        int status = 0;
        rusage usage{};
        // wait4 reports the usage of this child alone. getrusage with RUSAGE_CHILDREN would give
        // the largest peak of the children waited for so far, and one costly run would then spoil
        // the figures of those after it.
        EXPECT_EQ(wait4(child, &status, 0, &usage), child);
        // Linux counts ru_maxrss in units of 1024 bytes, hence the factor.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, std::int64_t{usage.ru_maxrss} * 1024};
    }

    /// Expects the exit code 1 and one line on standard error, and gives that line.
    std::string Failure(const std::string& arguments) {
        // The checks are EXPECT and not ASSERT, since an ASSERT returns without a value and does
        // not compile in a function that returns a string. The line is handed back even when a
        // check fails, so the caller's own check still runs and adds to the report.
        const Outcome outcome = Run(arguments);
        EXPECT_EQ(outcome.exitCode, 1) << arguments;
        EXPECT_EQ(outcome.out, "");
        EXPECT_THAT(outcome.err, StartsWith("orvi-host: "));
        // Exactly one line break means that even a message naming several media or clips must stay
        // on one line.
        EXPECT_EQ(std::ranges::count(outcome.err, '\n'), 1) << outcome.err;
        return outcome.err;
    }

    /// Expects `resave` of the project to refuse for the one clip that is not built, leaving saved.xml as it
    /// was, and `show` to name it.
    void ExpectLostClip(const std::string& project, const std::string& lost) {
        // Taken before the run, so the comparison does not depend on what the caller put there.
        // Callers write the file first, which is what gives the check its meaning: an output file
        // that already exists must survive the refusal.
        const std::string before = sandbox.Read("saved.xml");
        // The line break at the end of the expected text is part of the check: nothing may follow
        // the lost clip, so a second lost clip in the same message would fail the test.
        EXPECT_THAT(
            Failure("resave " + project + " saved.xml"),
            HasSubstr("nothing saved, since clips would be lost: a clip that is not built " + lost + "\n"));
        EXPECT_EQ(sandbox.Read("saved.xml"), before);
        EXPECT_THAT(Run("show " + project).out,
                    HasSubstr("  lost          a clip that is not built " + lost + "\n"));
    }

    // Puts the sample next to empty files with the names of its media. Being there is enough for
    // them: `resave` refuses a project whose media are missing, but the tests that use the sample
    // expect it to accept these files without content.
    void WriteSample() {
        std::filesystem::copy_file(ORVI_SAMPLE_PROJECT, sandbox.Native("sample.xml"));
        for (const char* name : {"boats.mp4", "waltz.wav", "lighthouse.png"}) {
            sandbox.Write(name, "");
        }
    }

    // The full path of a file in the sandbox in the form that `show` and the error messages print.
    // It does not create the file, so it can also name one that is missing.
    std::string PathOf(std::string_view name) const { return sandbox.Native(name).string(); }

    /// Clips of the film of library object 0, a second each and one after the other.
    static std::string SecondClipsXml(int count, std::string_view children) {
        std::string clips;
        // Clip n runs from second n to second n + 1: a count of 3 gives 0-1, 1-2 and 2-3, without
        // gap or overlap. The same children go into each clip.
        for (int clip = 0; clip < count; ++clip) {
            clips += ClipXml("VIDEO", 0, clip * kSecond, (clip + 1) * kSecond, "", children);
        }
        return clips;
    }

    Sandbox sandbox;
};

// Asking for help succeeds and prints to standard output, whereas a wrong command line is a
// failure with a single line on standard error that points to --help.
TEST_F(OrviHost, ExplainsItself) {
    const Outcome help = Run("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_THAT(help.out, AllOf(HasSubstr("show PROJECT"), HasSubstr("resave IN OUT")));

    // No command, an unknown command, `show` with too few and too many arguments, and `resave`
    // without its second one.
    for (const char* arguments : {"", "play a", "show", "show a b", "resave a"}) {
        EXPECT_THAT(Failure(arguments), HasSubstr("--help"));
    }
}

TEST_F(OrviHost, SaysWhyItCannotLoadOrSave) {
    // Text that is no project at all, next to a well-formed project whose version 1700 lies above
    // the 1600 that `resave` writes. The two have to be told apart in the message.
    sandbox.Write("letter.xml", "Dear Sir");
    sandbox.Write("newer.xml", ProjectXml{.version = "1700"});
    WriteSample();

    EXPECT_THAT(Failure("show absent.xml"), HasSubstr("absent.xml: there is no such file"));
    EXPECT_THAT(Failure("show letter.xml"), HasSubstr("not a project file"));
    EXPECT_THAT(Failure("resave newer.xml saved.xml"), HasSubstr("newer version"));
    // The sample itself loads, as its media are in place, so this failure comes from the writing:
    // the folder in the output path does not exist.
    EXPECT_THAT(Failure("resave sample.xml no/folder.xml"), HasSubstr("cannot write no/folder.xml"));
}

TEST_F(OrviHost, ResavesAProjectInUtf16OfEitherByteOrderOrRefusesOneWithoutItsHeader) {
    // The project is kept as UTF-16 text without its first line, so that the loop can write it in
    // both byte orders, once with that line and once without.
    const Text project = FromUtf8(ProjectXml{.library = VideoObjectXml(0, sandbox.Write("film.mp4")),
                                             .tracks = TrackXml(kVideoTrack, SecondClipsXml(2, ""))}
                                      .ToString());
    for (const std::endian order : {std::endian::little, std::endian::big}) {
        // The separator line is the header in question. The file refused further down differs from
        // this one by that line alone.
        sandbox.Write("in.xml", Utf16File(u"separator\r\n" + project, order));
        ASSERT_EQ(Run("resave in.xml saved.xml").err, "");
        EXPECT_THAT(SavedXml(sandbox.Read("saved.xml")).Values("TITLE/TIMELINE/TRACK/CLIP/@START"),
                    ElementsAre("0", std::to_string(kSecond)));

        // The first half of the round has just written this file. Without removing it the check
        // below, that a refused project leaves no output, would find the earlier result.
        std::filesystem::remove(sandbox.Native("saved.xml"));
        sandbox.Write("in.xml", Utf16File(project, order));
        EXPECT_THAT(Failure("resave in.xml saved.xml"), HasSubstr("not a project file"));
        EXPECT_FALSE(std::filesystem::exists(sandbox.Native("saved.xml")));
    }
}

TEST_F(OrviHost, ShowsTheSampleAlikeBeforeAndAfterSaving) {
    WriteSample();

    const Outcome before = Run("show sample.xml");
    EXPECT_EQ(before.exitCode, 0) << before.err;
    EXPECT_THAT(before.out, HasSubstr("title         A day at the harbour\n"));
    // The expected lines are matched as one block, which also fixes their order and indentation:
    // the timeline with its length, then its track, then the clips by time.
    EXPECT_THAT(before.out, HasSubstr("Timeline 0 (00:01:25)\n"
                                      "  Track 0 (video)\n"
                                      "    00:00:00 - 00:00:05  colour 0,64,128\n"
                                      "    00:00:05 - 00:01:15  video " +
                                      PathOf("boats.mp4") + '\n'));
    EXPECT_THAT(before.out, HasSubstr("00:00:01 - 00:00:05  template Opening title\n"));
    EXPECT_THAT(before.out, HasSubstr("chapter       00:01:15  The lighthouse\n"));

    ASSERT_EQ(Run("resave sample.xml saved.xml").exitCode, 0);
    // Both outputs are compared whole, so what `show` prints must not depend on the file it was
    // given, such as its name.
    EXPECT_EQ(Run("show saved.xml").out, before.out);
}

TEST_F(OrviHost, HandsBackWhatTheLoadReportedWithoutSnapping) {
    // A library object with details that no clip needs, a subfolder name and a scene. They come
    // back only if the load hands them on and the save writes them.
    const std::string video = ElementXml(
        "VIDEOOBJECT", AttributeXml("SRC", sandbox.Write("film.mp4")) + R"( ID="0" NAME="Film" MUTE="FALSE")",
        R"(<SUBFOLDER><SUBFOLDERNAME>Trips</SUBFOLDERNAME></SUBFOLDER><SCENE NAME="Dawn" STOP="7"/>)");
    // Values picked so that a change would show: a start of 1234567 is no round number and would
    // come out different after any rounding to a coarser grid, and the author's name has a letter
    // outside ASCII.
    sandbox.Write(
        "in.xml",
        ProjectXml{
            .information = R"(AUTHOR="Åsa" ASPECTRATIO="21:9")",
            .library = ElementXml("VIDEOSLOT", "", video) +
                       R"(<SUBFOLDERSLOT><SUBFOLDEROBJECT ID="1" NAME="Trips"/></SUBFOLDERSLOT>)",
            .tracks = TrackXml(kVideoTrack, ClipXml("VIDEO", 0, 1'234'567, kSecond, R"(USERDATATYPE="13")")),
            .title = R"(<PLAYLIST><ENTRYPOINT GROUP="2" TYPE="END" START="9"/></PLAYLIST>
                    <TRACKINFO TRACKINFOBUFFERSIZE="3" TRACKINFOBUFFER="AQID"/>)"});

    ASSERT_EQ(Run("resave in.xml saved.xml").err, "");

    const SavedXml saved(sandbox.Read("saved.xml"));
    EXPECT_EQ(saved.Value("INFORMATION/@AUTHOR"), "Åsa");
    EXPECT_EQ(saved.Value("INFORMATION/@ASPECTRATIO"), "21:9");
    EXPECT_THAT(saved.Values("LIBRARY/VIDEOSLOT/VIDEOOBJECT/@NAME"), ElementsAre("Film"));
    EXPECT_EQ(saved.Value("LIBRARY/VIDEOSLOT/VIDEOOBJECT/SCENE/@NAME"), "Dawn");
    // The subfolder's name is the content of an element and not an attribute, so it is read
    // through the node, as UTF-16 text.
    EXPECT_EQ(saved.First("LIBRARY/VIDEOSLOT/VIDEOOBJECT/SUBFOLDER/SUBFOLDERNAME").Content(), u"Trips");
    EXPECT_THAT(saved.Values("LIBRARY/SUBFOLDERSLOT/SUBFOLDEROBJECT/@NAME"), ElementsAre("Trips"));
    EXPECT_EQ(saved.Value("TITLE/TIMELINE/TRACK/CLIP/@START"), "1234567");
    EXPECT_EQ(saved.Value("TITLE/PLAYLIST/ENTRYPOINT/@START"), "9");
    EXPECT_EQ(saved.Value("TITLE/TRACKINFO/@TRACKINFOBUFFER"), "AQID");
}

TEST_F(OrviHost, ResavesOldVersionsInTheCurrentOneWithTheSameClips) {
    const Text film = sandbox.Write("film.mp4");
    const Text song = sandbox.Write("song.wav");
    // A clip of library object 0 between two whole seconds.
    const auto seconds = [](int from, int to) { return OldClipXml(0, from * kSecond, to * kSecond); };
    // The main film alternates between two tracks: the first holds seconds 0-4 and 6-10, the
    // second 3-7, so neighbours overlap for a second at 3-4 and at 6-7. The sound follows the same
    // times.
    const std::string mainVideo = MainVideoXml(0, seconds(0, 4) + seconds(6, 10), seconds(3, 7));
    const std::string mainAudio = MainAudioXml(1, seconds(0, 4) + seconds(6, 10), seconds(3, 7));
    const std::string music = OldClipXml(1, 2 * kSecond, 9 * kSecond);
    // An overlay and a title: the fixed layouts load the sound of the one as an empty clip, which holds nothing
    // to save. The versions before 300 build no title, which a test of its own shows.
    const std::string overlay =
        OldTrackXml("PIP", 3, seconds(1, 3) + OldTransitionXml("place", kSecond, 3 * kSecond));
    const std::string title = DummyEffectXml("TITLE", 4) +
                              OldEffectXml("title", 5 * kSecond, 8 * kSecond, ParamXml("TEMPLATE_BUFFER", ""));
    // The loop variable is a std::string and not a const char*, so the comparisons with < below
    // look at the characters and not at addresses. The versions have four digits each, so their
    // text order is their numeric order, and the empty one sorts before them all and counts as the
    // oldest.
    for (const std::string version : {"", "0200", "0300", "0400", "0500", "0600", "0601", "0700"}) {
        SCOPED_TRACE(version);
        const bool fixedLayout = version < "0600";
        // The fixed layout tells the music by its place, the registered one by an ID next to the others.
        const std::string audio = fixedLayout ? OldTrackXml("AUDIO", 5, music) + OldTrackXml("AUDIO", 6)
                                              : OldTrackXml("AUDIO", 2, music);
        // The overlay and the title go into the fixed layouts alone, and the title only from 0300
        // on: the empty version and 0200 get the overlay without it, 0600 and later get neither.
        const std::string video =
            fixedLayout ? mainVideo + overlay + (version >= "0300" ? title : "") : mainVideo;
        // Turned into text at once, because the unversioned case has to cut attributes out of it.
        std::string text = ProjectXml{.version = version,
                                      .library = VideoObjectXml(0, film) + AudioObjectXml(1, song),
                                      .tracks = OldGroupsXml(video, mainAudio + audio)}
                               .ToString();
        // The oldest projects name no version, nor anything else, on their root.
        constexpr std::string_view kUnversioned = R"( VERSION="" PROJECT_TYPE="0")";
        // Matches only when the version is empty. For the others the search finds nothing and the
        // text stays as it was built.
        if (const std::size_t at = text.find(kUnversioned); at != std::string::npos) {
            text.erase(at, kUnversioned.size());
        }
        sandbox.Write("old.xml", text);

        const Outcome before = Run("show old.xml");
        // An ASSERT, since the comparison at the end of the round rests on this output.
        ASSERT_EQ(before.err, "");
        for (const std::string clip : {"00:00:00 - 00:00:04  video ", "00:00:03 - 00:00:07  video ",
                                       "00:00:06 - 00:00:10  video ", "00:00:02 - 00:00:09  audio "}) {
            EXPECT_THAT(before.out, HasSubstr(clip));
        }
        if (fixedLayout) {
            EXPECT_THAT(before.out, HasSubstr("00:00:01 - 00:00:03  video "));
        }
        ASSERT_EQ(Run("resave old.xml saved.xml").err, "");
        // The version written does not follow the one that was loaded.
        EXPECT_EQ(SavedXml(sandbox.Read("saved.xml")).Value("@VERSION"), "1600");

        // The same tracks with the same clips, and the same information and media, less the empty clips.
        std::string expected = before.out;
        constexpr std::string_view kEmptyClip = "    00:00:00 - 00:00:00  unknown\n";
        // Each pass removes one such line and searches again from the start. The text gets shorter
        // every time, so the loop ends, and it does nothing when there is no empty clip.
        for (std::size_t at; (at = expected.find(kEmptyClip)) != std::string::npos;) {
            expected.erase(at, kEmptyClip.size());
        }
        EXPECT_EQ(Run("show saved.xml").out, expected);
    }
}

TEST_F(OrviHost, ResavesOldTracksWhoseIdsDoNotCountFromZeroAsThoseThatDo) {
    const Text film = sandbox.Write("film.mp4");
    const Text song = sandbox.Write("song.wav");
    const auto seconds = [](int from, int to) { return OldClipXml(0, from * kSecond, to * kSecond); };
    // The two versions here are from the layout that registers its tracks by ID, in which the
    // numbers themselves should not matter.
    for (const std::string version : {"0600", "0700"}) {
        SCOPED_TRACE(version);
        // The tracks with this number added to their IDs, as `show` gives the resaved project.
        const auto resaved = [&](int idShift) {
            sandbox.Write(
                "old.xml",
                ProjectXml{.version = version,
                           .library = VideoObjectXml(0, film) + AudioObjectXml(1, song),
                           .tracks = OldGroupsXml(
                               MainVideoXml(idShift, seconds(0, 4) + seconds(6, 10), seconds(3, 7)),
                               MainAudioXml(1 + idShift, seconds(0, 4), seconds(3, 7)) +
                                   OldTrackXml("AUDIO", 2 + idShift, OldClipXml(1, 2 * kSecond, 9 * kSecond)))}
                    .ToString());
            const Outcome outcome = Run("resave old.xml saved.xml");
            EXPECT_EQ(outcome.exitCode, 0);
            EXPECT_EQ(outcome.err, "");
            // Three tracks: the main video, its sound and the music. The pairs of alternating
            // tracks that the old model stores for the first two are joined into one each.
            EXPECT_EQ(SavedXml(sandbox.Read("saved.xml")).Value("TITLE/TIMELINE/@NumTracks"), "3");
            return Run("show saved.xml").out;
        };
        const std::string usual = resaved(0);
        EXPECT_THAT(usual,
                    AllOf(HasSubstr("00:00:06 - 00:00:10  video "), HasSubstr("00:00:02 - 00:00:09  audio ")));

        // Equal output means the IDs served to match the tracks and left no trace in the result.
        // The check on the usual output above keeps two equally empty results from passing.
        EXPECT_EQ(resaved(20), usual);
    }
}

TEST_F(OrviHost, ShowsAndResavesABinaryProject) {
    const Text film = sandbox.Write("film.mp4");
    const Text song = sandbox.Write("song.wav");
    // The scenes carry no position and follow one another: the film takes seconds 0-5, and the
    // colour of 2 seconds then lies at 5-7. Its value 0xFF8000 reads as red 0xFF, green 0x80 and
    // blue 0, which `show` prints as 255,128,0. The sound gives its own place, 1-3.
    sandbox.Write("old.prj",
                  BinaryProject(ChunkOf(0, WideChunk(10, u"Harbour")) + LibraryChunk({film, song}) +
                                SceneChunk(film, 0, 5 * kSecond, FlagsChunk(64) + EffectChunk(500, kSecond)) +
                                ColorSceneChunk(0xFF8000, 2 * kSecond) +
                                AudioChunk{song, kSecond, 3 * kSecond, 0, 2 * kSecond}.AsClip()));

    ASSERT_EQ(Run("resave old.prj saved.xml").err, "");
    // One set of expectations serves the binary file and its resaved form, so a loss on load and a
    // loss on save would both be seen.
    for (const char* command : {"show old.prj", "show saved.xml"}) {
        EXPECT_THAT(Run(command).out,
                    AllOf(HasSubstr("title         Harbour\n"),
                          HasSubstr("00:00:00 - 00:00:05  video " + PathOf("film.mp4")),
                          HasSubstr("00:00:05 - 00:00:07  colour 255,128,0\n"), HasSubstr("DSP_VI_Blur"),
                          HasSubstr("00:00:01 - 00:00:03  audio " + PathOf("song.wav"))));
    }

    // With the film gone, showing still succeeds, but saving is refused and names the path.
    std::filesystem::remove(sandbox.Native("film.mp4"));
    EXPECT_EQ(Run("show old.prj").exitCode, 0);
    EXPECT_THAT(Failure("resave old.prj saved.xml"), HasSubstr("media are missing: " + PathOf("film.mp4")));
}

TEST_F(OrviHost, NotesTheEffectsThatABinaryProjectLeavesOut) {
    const Text film = sandbox.Write("film.mp4");
    // A scene of 2 seconds with one effect, whose length is given apart from the scene's. The
    // first effect gets 5 seconds and so still runs when the second scene begins at second 2; that
    // scene's effect of 1 second would end at 3, inside the first.
    const auto scene = [&](int effect, Time end) {
        return SceneChunk(film, 0, 2 * kSecond, FlagsChunk(64) + EffectChunk(effect, end * kSecond));
    };
    sandbox.Write("old.prj",
                  BinaryProject(LibraryChunk({film}) + scene(500, 5) + scene(501, 1) + scene(530, 1)));

    const Outcome outcome = Run("resave old.prj saved.xml");

    // An effect left out is no failure, unlike a lost clip: the project is saved, the exit code is
    // 0 and the notes go to standard output. An effect without a known name is noted by its
    // number, as 530 is here.
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_THAT(outcome.out,
                AllOf(HasSubstr("Note: the effect 530 could not be built, and was left out\n"),
                      HasSubstr("Note: the effect HOV_PlugIn.dll\\DSP_VI_Emboss could not be built")));
    // Besides the sounds' volume envelopes, only the effect that fits is kept.
    EXPECT_THAT(SavedXml(sandbox.Read("saved.xml")).Values("TITLE/TIMELINE/TRACK/CLIP/EFFECT/@GUID"),
                AllOf(Contains("HOV_PlugIn.dll\\DSP_VI_Blur").Times(1),
                      Each(AnyOf("HOV_PlugIn.dll\\DSP_VI_Blur", EndsWith("\\DSP_AU_VolumeAdj")))));
}

TEST_F(OrviHost, KeepsEveryKeyOfTablesThatFitTheBudgetOfTheLoad) {
    // Each table has key frames on its first parameter only: 1 MB, and 100 MB for the two wider ones.
    const std::string wide = KeyTableXml(100, 100);
    // Ten times as many parameters and keys make a hundred times as many cells: 1000 x 1000
    // against 100 x 100. This is why it is tried with 2 clips and the smaller one with 40.
    const std::string wider = KeyTableXml(1000, 1000);
    const std::string library = VideoObjectXml(0, sandbox.Write("film.mp4"));
    // The same clips and effects in two forms, as a current project and as one of version 0700, so
    // that both ways of loading are held to the same result.
    const auto forms = [&](int clipCount, const std::string& params) {
        std::string clips;
        std::string oldClips[2];  // The old model's film takes turns on its tracks A and B.
        for (int clip = 0; clip < clipCount; ++clip) {
            const Time start = clip * kSecond;
            clips += ClipXml("VIDEO", 0, start, start + kSecond, "",
                             ElementXml("EFFECT", AttributeXml("GUID", "glow"), params));
            // Even clips go to track A and odd ones to track B, so 40 clips make 20 on each, with
            // no two neighbours on the same track.
            oldClips[clip % 2] += OldClipXml(0, start, start + kSecond, "", OldEffectXml("glow", 0, 0, params));
        }
        return std::vector<ProjectXml>{
            {.library = library, .tracks = TrackXml(kVideoTrack, clips)},
            {.version = "0700",
             .library = library,
             .tracks = OldGroupsXml(MainVideoXml(0, oldClips[0], oldClips[1]))},
        };
    };
    // The first parameter's keys in each clip of the resaved project.
    const auto resave = [&](const ProjectXml& form) {
        sandbox.Write("in.xml", form);
        EXPECT_EQ(Run("resave in.xml saved.xml").err, "");
        const SavedXml saved(sandbox.Read("saved.xml"));
        std::vector<std::size_t> keyCounts;
        for (const XmlNode& clip : saved.All("TITLE/TIMELINE/TRACK/CLIP")) {
            // emplace_back adds a counter that starts at zero and returns a reference to it, so a
            // clip without keys still has its entry. The reference stays valid through the inner
            // loop, as nothing else is added to the vector there.
            std::size_t& count = keyCounts.emplace_back();
            for (const XmlNode& key : clip.FindChild("EFFECT").FindChild("PARAM").Children()) {
                count += key.Is("LINEAR") ? 1 : 0;
            }
        }
        return keyCounts;
    };

    for (const ProjectXml& form : forms(40, wide)) {
        SCOPED_TRACE(form.version);
        // Comparing whole vectors checks the number of clips as well as the keys in each: a
        // missing clip fails just as a missing key does.
        EXPECT_EQ(resave(form), std::vector<std::size_t>(40, 100));
    }
    for (const ProjectXml& form : forms(2, wider)) {
        SCOPED_TRACE(form.version);
        EXPECT_EQ(resave(form), std::vector<std::size_t>(2, 1000));
    }
}

TEST_F(OrviHost, SavesWhatAFileStoresInMemoryThatFollowsItOrRefusesAndWritesNothing) {
    constexpr std::int64_t kMiB = 1 << 20;
    // Counts how often a piece occurs in a text. The search goes on one character after each
    // match, so overlapping matches would count as well, but neither of the pieces looked for
    // below can overlap itself.
    const auto countOf = [](std::string_view text, std::string_view piece) {
        std::size_t count = 0;
        for (std::size_t at = text.find(piece); at != std::string_view::npos; at = text.find(piece, at + 1)) {
            ++count;
        }
        return count;
    };
    // Each project brings its text, whether it must fit, and the element to be named when it does
    // not. The film is written once and shared by them.
    for (const auto& [name, text, fits, element] : CostlyProjects(sandbox.Write("film.mp4"))) {
        SCOPED_TRACE(name);
        sandbox.Write("in.xml", text);
        // An older result is put in place for each project, so that a refusal can be seen to leave
        // it alone.
        sandbox.Write("saved.xml", "the old file");

        const auto [exitCode, peak] = RunMeasured("resave in.xml saved.xml");

        const std::string saved = sandbox.Read("saved.xml");
        if (!fits) {
            EXPECT_EQ(exitCode, 1);
            EXPECT_THAT(sandbox.Read("err.txt"), AllOf(HasSubstr("cannot load in.xml: its " + element),
                                                       HasSubstr(" would take more memory")));
            // A plain truth check with the size as its message: EXPECT_EQ would print the saved
            // text on failure, which may be many megabytes.
            EXPECT_TRUE(saved == "the old file") << saved.size() << " bytes written";
        } else {
            EXPECT_EQ(exitCode, 0) << sandbox.Read("err.txt");
            // The output may grow with the input, but only in proportion beyond a fixed allowance:
            // a project of 1 MiB may become 128 MiB at most.
            EXPECT_LE(saved.size(), 64 * kMiB + 64 * text.size());
            for (const std::string_view key : {"<LINEAR", "_KEYTIME_"}) {
                // At least as many and not exactly as many, since a save may write keys that the
                // input did not spell out, but must not drop those it did.
                EXPECT_GE(countOf(saved, key), countOf(text, key)) << key;
            }
        }
#if !defined(__SANITIZE_ADDRESS__)  // whose shadow and quarantine outweigh the project
        // The peak belongs to this one run. A project that fits has to be loaded and saved below
        // 768 MiB; one that is refused must be stopped before the process reaches 1024 MiB.
        EXPECT_LT(peak, (fits ? 768 : 1024) * kMiB);
#endif
    }
}

TEST_F(OrviHost, SavesNothingForTheEmptyCellsOfACollage) {
    // A collage that announces 256 sources and stores none. Over 100 clips that makes 25,600 cells
    // which would swell the file if the empty ones were written.
    const std::string collage =
        ElementXml("EXTEND_PROPERTY", R"(ID="4" NAME="VideoCollage")", ParamXml("SourceCount", "256"));
    const std::string library = VideoObjectXml(0, sandbox.Write("film.mp4"));
    // Index 0 holds the size without collages and index 1 the size with them.
    std::size_t sizes[2] = {};
    for (const bool withCollages : {false, true}) {
        const std::string clips = SecondClipsXml(100, withCollages ? collage : "");
        sandbox.Write("in.xml", ProjectXml{.library = library, .tracks = TrackXml(kVideoTrack, clips)});

        ASSERT_EQ(Run("resave in.xml saved.xml").err, "");

        const std::string saved = sandbox.Read("saved.xml");
        EXPECT_EQ(SavedXml(saved).Count("TITLE/TIMELINE/TRACK/CLIP"), 100U);
        sizes[withCollages ? 1 : 0] = saved.size();
    }
    // The last round was the one with collages, so the file still holds them. The stored count has
    // to come back even though the cells behind it are not written.
    const SavedXml saved(sandbox.Read("saved.xml"));
    EXPECT_EQ(saved.Value("TITLE/TIMELINE/TRACK/CLIP[99]/EXTEND_PROPERTY/PARAM[NAME=SourceCount]/@VALUE"),
              "256");
    // Measured against the same clips without collages, so the limit does not depend on how long
    // the rest of the file is.
    EXPECT_LT(sizes[1], 2 * sizes[0]);
}

TEST_F(OrviHost, NamesTheSourceThatACollageRefusesAndSavesNothing) {
    sandbox.Write("saved.xml", "the old file");
    // Two sources for a collage with a count of 1. ID 0 is within it and 300 is not, and the
    // message below names 300 alone.
    const std::string sources =
        ClipXml("VIDEO", 0, 0, kSecond, R"(ID="0")") + ClipXml("VIDEO", 0, 0, kSecond, R"(ID="300")");
    const std::string collage =
        ElementXml("EXTEND_PROPERTY", R"(ID="4" NAME="VideoCollage")",
                   ParamXml("SourceCount", "1") + ElementXml("PARAMS", R"(NAME="Source")", sources));
    sandbox.Write("in.xml", ProjectXml{.library = VideoObjectXml(0, sandbox.Write("film.mp4")),
                                       .tracks = TrackXml(kVideoTrack, SecondClipsXml(1, collage))});

    // `resave` and `show` have to describe the lost source in the same words, so both checks use
    // this one text.
    constexpr std::string_view kLost = "a source that a collage refused (timeline 0, source 300, 00:00:00)";
    EXPECT_THAT(Failure("resave in.xml saved.xml"),
                HasSubstr("nothing saved, since clips would be lost: " + std::string(kLost) + "\n"));
    EXPECT_EQ(sandbox.Read("saved.xml"), "the old file");
    EXPECT_THAT(Run("show in.xml").out, HasSubstr("  lost          " + std::string(kLost) + "\n"));
}

TEST_F(OrviHost, NamesTheClipsOfOldProjectsThatAreNotBuiltAndSavesNothing) {
    sandbox.Write("saved.xml", "the old file");
    // Tracks 5 and 6 are ones that the fixed layout knows, so their clips are built. They lie at
    // seconds 0-1 and 1-2, away from the times of the lost clips, so that the message cannot be
    // about them.
    const std::string voice = OldTrackXml("AUDIO", 5, OldClipXml(0, 0, kSecond));
    const std::string music = OldTrackXml("AUDIO", 6, OldClipXml(0, kSecond, 2 * kSecond));
    const std::string title = DummyEffectXml("TITLE", 4) +
                              OldEffectXml("title", 5 * kSecond, 8 * kSecond, ParamXml("TEMPLATE_BUFFER", ""));
    // Each case gives the place that the message must name: the timeline, the ID that the track
    // has in the file, and the start of the clip. A clip from 5 to 6 seconds on track 7 is thus
    // reported as stored track 7, 00:00:05.
    const struct {
        const char* version;
        std::string tracks;
        std::string lost;
    } cases[] = {
        // An audio track whose ID has no role in the fixed layout,
        {"0500",
         OldGroupsXml({}, voice + OldTrackXml("AUDIO", 7, OldClipXml(0, 5 * kSecond, 6 * kSecond)) + music),
         "(timeline 0, stored track 7, 00:00:05)"},
        // a third audio track,
        {"0400",
         OldGroupsXml({}, voice + music + OldTrackXml("AUDIO", 9, OldClipXml(0, 3 * kSecond, 4 * kSecond))),
         "(timeline 0, stored track 9, 00:00:03)"},
        // the title of a project older than version 300,
        {"0200", OldGroupsXml(OldTrackXml("PIP", 3) + title, voice + music),
         "(timeline 0, stored track 4, 00:00:05)"},
        // a main video track whose companion is an overlay,
        {"0700",
         OldGroupsXml(OldTrackXml("MVIDEO_A", 0, OldClipXml(0, 2 * kSecond, 3 * kSecond)) +
                      OldTrackXml("PIP", 1)),
         "(timeline 0, stored track 0, 00:00:02)"},
        // and a second audio composite of the fixed layout.
        {"0400",
         ElementXml("GROUP", AttributeXml("ID", 0), OldCompositeXml({})) +
             ElementXml("GROUP", AttributeXml("ID", 1),
                        OldCompositeXml(voice + music) +
                            OldCompositeXml(OldTrackXml("AUDIO", 7, OldClipXml(0, 4 * kSecond, 5 * kSecond)))),
         "(timeline 0, stored track 7, 00:00:04)"},
    };
    for (const auto& [version, tracks, lost] : cases) {
        SCOPED_TRACE(version);
        // The library has a single sound, and the clips of the cases refer to it as object 0. What
        // is lost therefore depends on the tracks and not on a file that is missing.
        sandbox.Write("old.xml", ProjectXml{.version = version,
                                            .library = AudioObjectXml(0, sandbox.Write("song.wav")),
                                            .tracks = tracks}
                                     .ToString());
        ExpectLostClip("old.xml", lost);
    }
}

TEST_F(OrviHost, NamesTheClipsOfTracksThatAreNotReadAndSavesNothing) {
    sandbox.Write("saved.xml", "the old file");
    const std::string film = VideoObjectXml(0, sandbox.Write("film.mp4"));
    // An ordinary clip that is built, so the project is more than its lost clip.
    const std::string video = ClipXml("VIDEO", 0, 0, kSecond);
    // These tracks are numbered by their place in the timeline, counted from 0: the one of unknown
    // type has no ID, yet is reported as stored track 1. In the last case the lost track comes
    // first in its timeline, and the message must still say 0 and not the place of the track after
    // it.
    const struct {
        const char* what;
        ProjectXml project;
        std::string lost;
    } cases[] = {
        {"a colour clip on a video track",
         {.library = ColorObjectXml(1, 0xFF), .tracks = TrackXml(kVideoTrack, ClipXml("COLOR", 1, 0, kSecond))},
         "(timeline 0, stored track 0, 00:00:00)"},
        {"a track of no known type",
         {.library = film,
          .tracks = TrackXml(kVideoTrack, video) +
                    ElementXml("TRACK", R"(TYPE="4")", ClipXml("VIDEO", 0, 2 * kSecond, 3 * kSecond))},
         "(timeline 0, stored track 1, 00:00:02)"},
        {"a sound on a video track, in a timeline that begins with it",
         {.library = film + AudioObjectXml(1, sandbox.Write("song.wav")),
          .tracks = TrackXml(kVideoTrack, video),
          .title = TimelineXml(1, TrackXml(kVideoTrack, ClipXml("AUDIO", 1, 5 * kSecond, 6 * kSecond)) +
                                      TrackXml(kVideoTrack, video))},
         "(timeline 1, stored track 0, 00:00:05)"},
    };
    for (const auto& [what, project, lost] : cases) {
        SCOPED_TRACE(what);
        sandbox.Write("in.xml", project.ToString());
        ExpectLostClip("in.xml", lost);
    }
}

TEST_F(OrviHost, NamesTheSoundOfABinaryProjectThatIsNotBuiltAndSavesNothing) {
    sandbox.Write("saved.xml", "the old file");
    const Text film = sandbox.Write("film.mp4");
    // A scene of 4 seconds with an added sound that starts with it and may outlast it. With 6 and
    // then 1, the first sound plays over 0-6, while the second scene begins at 4 and its sound
    // would end at 5. The message therefore names 00:00:04.
    const auto scene = [&](Time end) {
        const AudioChunk sound{.path = sandbox.Write("song.wav"), .end = end * kSecond, .out = end * kSecond};
        return SceneChunk(film, 0, 4 * kSecond, sound.AsAddedSound());
    };
    // The second scene's sound would end while the first one's still plays.
    sandbox.Write("old.prj", BinaryProject(LibraryChunk({film}) + scene(6) + scene(1)));

    EXPECT_THAT(Failure("resave old.prj saved.xml"),
                HasSubstr("nothing saved, since clips would be lost: a clip that is not built (timeline 0, "
                          "stored track 5, 00:00:04)\n"));
    EXPECT_EQ(sandbox.Read("saved.xml"), "the old file");
}

TEST_F(OrviHost, KeepsTheLibraryOfAProjectWithoutTimelines) {
    // Put together from bare elements, since the project must have a library and no title element
    // at all.
    sandbox.Write("in.xml",
                  ElementXml("PROJECT", R"(VERSION="1600" PROJECT_TYPE="2")",
                             ElementXml("LIBRARY", "", VideoObjectXml(0, sandbox.Write("film.mp4")))));

    ASSERT_EQ(Run("resave in.xml saved.xml").err, "");

    const SavedXml saved(sandbox.Read("saved.xml"));
    EXPECT_EQ(saved.Value("@PROJECT_TYPE"), "2");
    // The object stands directly under LIBRARY in the input and under a slot of its own in the
    // output, as the current form has it.
    EXPECT_THAT(saved.Values("LIBRARY/VIDEOSLOT/VIDEOOBJECT/@SRC"), ElementsAre(PathOf("film.mp4")));
}

TEST_F(OrviHost, NamesMissingMediaAndSavesNothing) {
    // Set on two of the missing media. They must be reported all the same.
    constexpr std::string_view kNotAskedAbout = R"(MUTE="TRUE")";
    sandbox.Write("saved.xml", "the old file");
    // Object 0 is missing and lies on no track, yet it is named too, so the library counts and not
    // just what is played. Path gives a name without creating the file, while Write creates it,
    // which makes object 3 the one that is there.
    sandbox.Write("in.xml",
                  ProjectXml{.library = VideoObjectXml(0, sandbox.Path("unused.mp4")) +
                                        VideoObjectXml(1, sandbox.Path("quiet.mp4"), kNotAskedAbout) +
                                        AudioObjectXml(2, sandbox.Path("quiet.wav"), kNotAskedAbout) +
                                        VideoObjectXml(3, sandbox.Write("here.mp4")),
                             .tracks = TrackXml(kVideoTrack, ClipXml("VIDEO", 1, 0, kSecond) +
                                                                 ClipXml("VIDEO", 3, kSecond, 2 * kSecond)) +
                                       TrackXml(kAudioTrack, ClipXml("AUDIO", 2, 0, kSecond))});

    EXPECT_THAT(Failure("resave in.xml saved.xml"), AllOf(HasSubstr("unused.mp4"), HasSubstr("quiet.mp4"),
                                                          HasSubstr("quiet.wav"), Not(HasSubstr("here.mp4"))));
    EXPECT_EQ(sandbox.Read("saved.xml"), "the old file");

    // Missing media stop the saving but not the showing, which marks the clip in its place
    // instead.
    const Outcome shown = Run("show in.xml");
    EXPECT_EQ(shown.exitCode, 0);
    EXPECT_THAT(shown.out, HasSubstr("00:00:00 - 00:00:01  missing " + PathOf("quiet.mp4")));
}

TEST_F(OrviHost, NamesMediaThatNameNoFileAndSavesNothing) {
    // Given no fake-image folder, the host must not take the photo in its current folder for the second one.
    sandbox.Write("ok.png");
    sandbox.Write("saved.xml", "the old file");
    // Puts a library object into a slot of one second: object 4 in slot 3 gives a clip from second
    // 3 to second 4.
    const auto second = [](int idRef, int start) {
        return ClipXml("VIDEO", idRef, start * kSecond, (start + 1) * kSecond);
    };
    // Two images under a path that names no file, a video and a sound with an empty path, and a
    // colour, which needs no file and so must not be reported.
    sandbox.Write(
        "in.xml",
        ProjectXml{.library = ImageObjectXml(0, u"ORVI://FakeImage//..\\x.jpg") +
                              ImageObjectXml(1, u"ORVI://FakeImage//ok.png") + VideoObjectXml(2, u"") +
                              AudioObjectXml(3, u"") + ColorObjectXml(4, 0xFF),
                   .tracks = TrackXml(kVideoTrack, second(0, 0) + second(1, 1) + second(2, 2) + second(4, 3)) +
                             TrackXml(kAudioTrack, ClipXml("AUDIO", 3, 0, kSecond))});

    // Media with a path are named by it. Those without one can only be told by where they are
    // used, so the message gives timeline, track and start. The colour begins at second 3, and
    // that time must not appear.
    EXPECT_THAT(Failure("resave in.xml saved.xml"),
                AllOf(HasSubstr("ORVI://FakeImage//..\\x.jpg, "), HasSubstr("ORVI://FakeImage//ok.png"),
                      HasSubstr("a medium without a path (timeline 0, track 0, 00:00:02)"),
                      HasSubstr("a medium without a path (timeline 0, track 1, 00:00:00)"),
                      Not(HasSubstr("00:00:03"))));
    EXPECT_EQ(sandbox.Read("saved.xml"), "the old file");
    EXPECT_THAT(Run("show in.xml").out, AllOf(HasSubstr("00:00:02 - 00:00:03  missing medium without a path\n"),
                                              HasSubstr("00:00:03 - 00:00:04  colour 0,0,255\n")));
}

TEST_F(OrviHost, NamesMediaOfOldAndBinaryProjectsThatNameNoFileAndSavesNothing) {
    sandbox.Write("saved.xml", "the old file");
    // The two clips lie on the two alternating tracks of the main video. The one without a path is
    // on the second of them and is still reported on track 0, as the pair becomes one track.
    sandbox.Write("old.xml", ProjectXml{.version = "0700",
                                        .library = ImageObjectXml(0, u"ORVI://FakeImage//..\\x.jpg") +
                                                   VideoObjectXml(1, u""),
                                        .tracks = OldGroupsXml(MainVideoXml(
                                            0, OldClipXml(0, 0, kSecond), OldClipXml(1, kSecond, 2 * kSecond)))}
                                 .ToString());
    EXPECT_THAT(Failure("resave old.xml saved.xml"),
                AllOf(HasSubstr("ORVI://FakeImage//..\\x.jpg"),
                      HasSubstr("a medium without a path (timeline 0, track 0, 00:00:01)")));

    sandbox.Write("old.prj", BinaryProject(SceneChunk(u"ORVI://FakeImage//film.mp4", 0, kSecond)));
    EXPECT_THAT(Failure("resave old.prj saved.xml"), HasSubstr("ORVI://FakeImage//film.mp4"));
    // One check covers both refusals, since a write by either would have replaced the text.
    EXPECT_EQ(sandbox.Read("saved.xml"), "the old file");
}

TEST_F(OrviHost, NamesSoundOfOldProjectsThatNameNoFileAndSavesNothing) {
    sandbox.Write("saved.xml", "the old file");
    // The sound without a path is object 0. It opens the voice at second 0 and closes the music at
    // second 3, while the one with a path that names no file fills seconds 1 and 2 between them.
    const std::string voice = OldClipXml(0, 0, kSecond) + OldClipXml(1, kSecond, 2 * kSecond);
    const std::string music = OldClipXml(1, 2 * kSecond, 3 * kSecond) + OldClipXml(0, 3 * kSecond, 4 * kSecond);
    // A voice and a music track of a project that registers its tracks, and of the fixed layout; and the sound
    // of the main video, whose picture these media do not have.
    const std::pair<const char*, std::string> cases[] = {
        {"0700", OldGroupsXml(MainVideoXml(0), MainAudioXml(1) + OldTrackXml("AUDIO", 2, voice) +
                                                   OldTrackXml("AUDIO", 3, music))},
        {"0500", OldGroupsXml({}, OldTrackXml("AUDIO", 5, voice) + OldTrackXml("AUDIO", 6, music))},
        {"0700",
         OldGroupsXml(MainVideoXml(0), MainAudioXml(1, voice, OldClipXml(0, 3 * kSecond, 4 * kSecond)))},
    };
    for (const auto& [version, tracks] : cases) {
        SCOPED_TRACE(version);
        sandbox.Write("old.xml", ProjectXml{.version = version,
                                            .library = AudioObjectXml(0, u"") +
                                                       AudioObjectXml(1, u"ORVI://FakeImage//..\\x.wav"),
                                            .tracks = tracks}
                                     .ToString());
        // The expected places begin after the track number, so the same check holds for the
        // different layouts. Both times must be there: stopping at the first medium without a path
        // would miss the one at second 3.
        EXPECT_THAT(Failure("resave old.xml saved.xml"),
                    AllOf(HasSubstr("ORVI://FakeImage//..\\x.wav"), HasSubstr("a medium without a path"),
                          HasSubstr(", 00:00:00)"), HasSubstr(", 00:00:03)")));
    }
    EXPECT_EQ(sandbox.Read("saved.xml"), "the old file");
}

TEST_F(OrviHost, SavesNothingWhenATimelineThatNoCutPlaysWouldBeLost) {
    // Four timelines with a second of the film each: the first plays the second, which plays the third.
    sandbox.Write("saved.xml", "the old file");
    const std::string film = ClipXml("VIDEO", 0, 0, kSecond);
    // A clip that plays another timeline through a library object. The second argument serves as
    // its ID and as its start in seconds, so cut(12, 2) refers to object 12 and lies at 2-3.
    const auto cut = [](int idRef, int id) {
        return ClipXml("VIRTUALCUT", idRef, id * kSecond, (id + 1) * kSecond, AttributeXml("ID", id));
    };
    // Objects 10, 11 and 12 stand for the timelines 1, 2 and 3. The second timeline already plays
    // the third; the first is left to the caller, which decides whether the fourth is played at
    // all.
    const auto write = [&](const std::string& first) {
        sandbox.Write("in.xml", ProjectXml{.library = VideoObjectXml(0, sandbox.Write("film.mp4")) +
                                                      VirtualCutObjectXml(10, 1) + VirtualCutObjectXml(11, 2) +
                                                      VirtualCutObjectXml(12, 3),
                                           .tracks = TrackXml(kVideoTrack, first),
                                           .title = TimelineXml(1, TrackXml(kVideoTrack, film + cut(11, 1))) +
                                                    TimelineXml(2, TrackXml(kVideoTrack, film)) +
                                                    TimelineXml(3, TrackXml(kVideoTrack, film))});
    };

    // From the first timeline this reaches 1 and through it 2, but nothing plays timeline 3, whose
    // clip would be lost.
    write(film + cut(10, 1));
    EXPECT_THAT(Failure("resave in.xml saved.xml"),
                HasSubstr("nothing saved, since a track or a clip would be lost"));
    EXPECT_TRUE(sandbox.Read("saved.xml") == "the old file") << "it was written";

    // The added cut plays timeline 3, so each timeline is now reached and the save goes through.
    write(film + cut(10, 1) + cut(12, 2));
    ASSERT_EQ(Run("resave in.xml saved.xml").err, "");
    // Three clips in the first timeline, two in the second and one in each of the other two make
    // 7.
    EXPECT_EQ(SavedXml(sandbox.Read("saved.xml")).Count("TITLE/TIMELINE/TRACK/CLIP"), 7U);
}

TEST_F(OrviHost, DoesNotMissColoursOrSilence) {
    // The colour is used by a clip of the video kind here, which is built, and the sound has a
    // path that stands for silence. Neither refers to a file on disk, so neither may be reported
    // as missing.
    sandbox.Write("in.xml", ProjectXml{.library = ColorObjectXml(0, 0xFF) + AudioObjectXml(1, u"AUDIO_DUMMY"),
                                       .tracks = TrackXml(kVideoTrack, ClipXml("VIDEO", 0, 0, kSecond)) +
                                                 TrackXml(kAudioTrack, ClipXml("AUDIO", 1, 0, kSecond))});

    ASSERT_EQ(Run("resave in.xml saved.xml").err, "");
    // One clip on each of the two tracks: they must be saved, not just left out of the complaints.
    EXPECT_EQ(SavedXml(sandbox.Read("saved.xml")).Count("TITLE/TIMELINE/TRACK/CLIP"), 2U);
}

}  // namespace
}  // namespace orvi::test
