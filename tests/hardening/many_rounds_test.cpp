// A manager that loads and saves for a long time holds its memory and its files steady.
#include <filesystem>

#include <gmock/gmock.h>
#include <malloc.h>

#include "hardening/sample_test.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's own count, since its allocator is not the C library's. g++ ships no header for it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace orvi::test {
namespace {

std::size_t AllocatedBytes() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

std::size_t OpenFiles() {
    const std::filesystem::directory_iterator files("/proc/self/fd");
    return static_cast<std::size_t>(std::distance(begin(files), end(files)));
}

TEST(ManyRounds, AThousandLoadsAndSavesHoldMemoryAndFilesSteady) {
    constexpr int kWarmUp = 50;
    constexpr int kRounds = 1000;
    TestHost host;
    const Text sample = WriteSampleProject(host.sandbox);
    const Text saved = host.sandbox.Path("saved.xml");
    std::size_t memory = 0;
    std::size_t files = 0;
    for (int round = 0; round < kWarmUp + kRounds; ++round) {
        if (round == kWarmUp) {
            memory = AllocatedBytes();
            files = OpenFiles();
        }
        host.reports = {};
        ASSERT_EQ(host.LoadFile(sample), S_OK) << round;
        host.HandBackMedia();
        ASSERT_EQ(host->NewProject(), S_OK) << round;
        ASSERT_EQ(host->SaveProjectFile(saved.c_str()), S_OK) << round;
    }
    host.reports = {};
    EXPECT_EQ(OpenFiles(), files);
    // A byte a round would show.
    EXPECT_LT(AllocatedBytes(), memory + kRounds / 2) << "from " << memory;
}

}  // namespace
}  // namespace orvi::test
