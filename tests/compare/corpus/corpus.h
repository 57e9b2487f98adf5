// The projects of the before-and-after harness. Each lies in a folder of its own, beside the same media:
//
//     media/film.mp4 beach.mp4 Orvi.mp4 song.mp3 voice.wav photo.png film.db stills/sky.jpg
//     media/photos.zip, which alone holds harbour.jpg
//     fake/blank.png
//
// The projects name them on drive D:, which the runner maps to the project's folder, as "D:\media\film.mp4";
// fake/ is the fake-image folder. The runner's scenarios are named in runner/scenario.h.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/text.h"

namespace orvi::compare {

struct CorpusProject {
    std::string name;
    std::string file;  ///< the project file's name in its folder
    std::string content;
    std::vector<std::string_view> scenarios;
    /// Files of its folder beside the media: name, content.
    std::vector<std::pair<std::string, std::string>> files = {};
};

/// What a project of each form goes through: a binary one, and one in XML, which is also converted.
inline const std::vector<std::string_view> kBinaryScenarios = {"present",
                                                               "save-again",
                                                               "save-again-missing-skip",
                                                               "save-again-declined",
                                                               "missing-skip",
                                                               "missing-skip-all",
                                                               "missing-yes",
                                                               "relinked"};
inline const std::vector<std::string_view> kXmlScenarios = [] {
    std::vector<std::string_view> scenarios = kBinaryScenarios;
    scenarios.insert(scenarios.end(), {"convert-skip", "pack", "relocate", "fix-up", "convert-to-folder"});
    return scenarios;
}();
inline const std::vector<std::string_view> kHostileScenarios = {"present", "save-again"};
inline const std::vector<std::string_view> kOldHostileScenarios = {"present", "save-again",
                                                                   "convert-to-folder"};
inline const std::vector<std::string_view> kPackedScenarios = {"present", "save-again"};

/// A file of the corpus's media as the projects store it: "D:\media\film.mp4" for "film.mp4".
Text StoredMedium(std::string_view relative);
/// A photo that lies in the fake-image folder, and one whose URI would lead out of it.
inline constexpr TextView kFakeImage = u"ORVI://FakeImage//blank.png";
inline constexpr TextView kRefusedFakeImage = u"ORVI://FakeImage//..\\x.jpg";

/// "0800", "1200" and "1600".
std::vector<CorpusProject> CurrentProjects();
/// No VERSION, and "0200" to "0700".
std::vector<CorpusProject> OldProjects();
CorpusProject BinaryCorpusProject();
/// A packed project of media whose names begin like a fake-image URI.
CorpusProject PackedCorpusProject();
/// Small forms of the inputs that cost memory by the file's claims.
std::vector<CorpusProject> HostileProjects();

}  // namespace orvi::compare
