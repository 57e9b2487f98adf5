// A process killed while it saves leaves the old project or the new one, whole.
#include <chrono>
#include <random>
#include <thread>

#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "hardening/sample_test.h"

namespace orvi::test {
namespace {

/// A project whose save takes a few milliseconds.
ProjectXml LargeProject(const Sandbox& sandbox) {
    constexpr int kClips = 300;
    ProjectXml project;
    std::string clips;
    for (int clip = 0; clip < kClips; ++clip) {
        // Each clip has a media file of its own, and the clips lie end to end: clip 2 runs from
        // second 2 to second 3.
        project.library += VideoObjectXml(clip, sandbox.Write("clip " + std::to_string(clip) + ".mp4"));
        clips += ClipXml("VIDEO", clip, clip * kSecond, (clip + 1) * kSecond, R"(USERDATATYPE="13")");
    }
    project.tracks = TrackXml(kVideoTrack, clips);
    return project;
}

TEST(InterruptedSave, LeavesTheOldProjectOrTheNewOneWhole) {
    constexpr int kRounds = 200;
    TestHost host;
    const Text target = WriteSampleProject(host.sandbox, "project.xml");
    const std::string old = host.sandbox.Read("project.xml");

    ASSERT_EQ(host.LoadText(LargeProject(host.sandbox)), S_OK);
    host.HandBackMedia();
    ASSERT_EQ(host->NewProject(), S_OK);
    const Text reference = host.sandbox.Path("reference.xml");
    const auto started = std::chrono::steady_clock::now();
    ASSERT_EQ(host->SaveProjectFile(reference.c_str()), S_OK);
    const auto saveTime =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
    const std::string saved = host.sandbox.Read("reference.xml");
    // The rounds tell old from new by the text alone, so the two must differ.
    ASSERT_NE(saved, old);

    std::mt19937 random(2024);
    // The kill falls between 0 and twice the measured time of a save. If that took 4 ms, the
    // delays spread over 0 to 8 ms, and both outcomes should turn up among the rounds. The seed is
    // fixed, but the scheduling still varies from run to run.
    std::uniform_int_distribution<std::int64_t> moment(0, 2 * saveTime.count());
    int oldOnes = 0;
    int newOnes = 0;
    for (int round = 0; round < kRounds; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The manager and its document came along with the fork.
            close(ready[0]);
            const char go = 1;
            // The byte is sent right before the save, so that the parent's delay runs from there
            // and not from the fork.
            const bool told = write(ready[1], &go, 1) == 1;
            // _exit leaves without running destructors or exit handlers, so the child neither
            // tears down its copy of the host nor goes on with the tests.
            _exit(told && host->SaveProjectFile(target.c_str()) == S_OK ? 0 : 1);
        }
        // With the parent's writing end closed, a child that dies early makes the read below give
        // 0 instead of blocking for good.
        close(ready[1]);
        char go = 0;
        ASSERT_EQ(read(ready[0], &go, 1), 1);
        close(ready[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
        kill(child, SIGKILL);
        int status = 0;
        // Waiting makes sure that the child is gone before the file is read. A child that had
        // already finished keeps its process id until this call, so the kill cannot hit another
        // process.
        ASSERT_EQ(waitpid(child, &status, 0), child);

        const std::string now = host.sandbox.Read("project.xml");
        ASSERT_TRUE(now == old || now == saved) << "round " << round << ": " << now.size() << " bytes";
        ++(now == old ? oldOnes : newOnes);
        if (now == saved) {
            // The old text goes back for the next round; without this, one finished save would
            // make the following rounds count as new whatever the kill did.
            host.sandbox.Write("project.xml", old);
        }
    }
    // Otherwise no kill fell inside a save.
    EXPECT_GT(oldOnes, 0);
    EXPECT_GT(newOnes, 0);
}

}  // namespace
}  // namespace orvi::test
