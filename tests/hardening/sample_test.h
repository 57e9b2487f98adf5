// The example's sample project, with its media, for the tests that wear the library down.
#pragma once

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "support/sandbox.h"
#include "support/test_host.h"

namespace orvi::test {

/// Writes the sample and its three media into `sandbox`, and gives the sample's path.
inline Text WriteSampleProject(const Sandbox& sandbox, std::string_view name = "sample.xml") {
    for (const char* medium : {"boats.mp4", "waltz.wav", "lighthouse.png"}) {
        sandbox.Write(medium);
    }
    std::ostringstream sample;
    sample << std::ifstream(ORVI_SAMPLE_PROJECT).rdbuf();
    return sandbox.Write(name, sample.str());
}

/// Compares two saved texts but for the moment of saving, and shows where they part.
inline void ExpectSameProject(std::string saved, std::string expected, const std::string& after) {
    for (std::string* text : {&saved, &expected}) {
        const std::size_t date = text->find("CREATEDATE=");
        if (date != std::string::npos) {
            text->erase(date, text->find('"', date + 12) - date);
        }
    }
    const auto [differs, ignored] = std::mismatch(saved.begin(), saved.end(), expected.begin(), expected.end());
    const auto at = static_cast<std::size_t>(differs - saved.begin());
    const std::size_t from = at > 60 ? at - 60 : 0;
    EXPECT_EQ(saved.size(), expected.size()) << after;
    EXPECT_EQ(at, saved.size()) << after << ": saved " << saved.substr(from, 120) << "\n expected "
                                << expected.substr(from, 120);
}

/// A host that has loaded the sample, and what saving it gives.
class SampleTest : public testing::Test {
protected:
    void SetUp() override {
        sample = WriteSampleProject(host.sandbox);
        ASSERT_EQ(host.LoadFile(sample), S_OK);
        expected = Saved();
    }

    std::string Saved() {
        host.HandBackMedia();
        return host.SaveText();
    }

    /// For n = 1, 2, …: `arm(n)` makes the n-th of something fail, `operation` runs, and `disarm()` lifts the
    /// failure and names what failed, if anything did. Checks that the manager gave a code, put the engine's
    /// mode back, and loads and saves as before. Gives how many failures it tried.
    template <class Arm, class Operation, class Disarm>
    std::size_t FailInTurn(Arm arm, Operation operation, Disarm disarm) {
        for (std::size_t n = 1;; ++n) {
            host.reports = {};
            const std::uint32_t mode = host.engine.mode;
            arm(n);
            const HRESULT result = operation();
            const std::optional<std::string> failed = disarm();
            const std::string what = failed.value_or("nothing");

            EXPECT_TRUE(result == S_OK || result == S_FALSE || Failed(result)) << what << ": " << result;
            // A failing GetMode of the stand-in gives 0, which is what the manager puts back.
            EXPECT_EQ(host.engine.mode, what == "GetMode" ? 0 : mode) << what;
            host.reports = {};
            EXPECT_EQ(host.LoadFile(sample), S_OK) << what;
            ExpectSameProject(Saved(), expected, what);
            if (!failed || testing::Test::HasFailure()) {
                return n - 1;
            }
        }
    }

    TestHost host;
    Text sample;
    std::string expected;
};

}  // namespace orvi::test
