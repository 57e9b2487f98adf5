// The example's sample project, with its media, for the tests that wear the library down.
#pragma once

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string_view>

#include <gtest/gtest.h>

#include "support/sandbox.h"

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
    const std::size_t at = static_cast<std::size_t>(differs - saved.begin());
    EXPECT_EQ(saved.size(), expected.size()) << after;
    EXPECT_EQ(at, saved.size()) << after << ": saved " << saved.substr(at > 60 ? at - 60 : 0, 120)
                                << "\n expected " << expected.substr(at > 60 ? at - 60 : 0, 120);
}

}  // namespace orvi::test
