// The scenarios that a project goes through. Each runs in a folder of its own, $WORK:
//
//     home/      a copy of the project's folder from the corpus, which drive D: stands for
//     config/ machine/ data/ programs/ tmp/    the settings and work folders of the library
//     slides/    the folder of prepared images
//     out/       the saved projects
//     package/   the package of a pack;  elsewhere/  the media of a moved project, by file name
//
// present               load and save with every medium there
// save-again            as present, then the project that it saved is loaded and saved again into
//                       out/saved-again.xml, which must hold the same bytes as out/saved.xml
// save-again-missing-skip, save-again-declined
//                       the same, with the media folder gone and each file skipped, or with every file there
//                       declined: each clip that shows a colour in place of its medium is saved twice
// missing-skip          the media folder is gone, and the host skips each file that it is asked about
// missing-skip-all      the same, and the host skips all at the first question
// missing-yes           the same, and the host says yes to every question without an answer
// relinked              the media folder is now "moved", and the host answers each question with the new place
// convert-skip          two media are gone; a reload-convert in which the host skips them, then a load of its
//                       result
// pack                  a packed convert that collects every file, then the package opened by a fix-up and
//                       loaded
// relocate, fix-up, convert-to-folder
//                       the media moved to elsewhere/; that convert into it, then a load of its result
// no-fake-image-folder  as present, but the host sets no fake-image folder, and the fake images lie in the
//                       current folder, $WORK, as well
#pragma once

#include <filesystem>
#include <string_view>

#include "library.h"

namespace orvi::compare {

struct ScenarioPlaces {
    std::filesystem::path corpusProject;  ///< the project's folder in the corpus
    std::string projectFile;              ///< its file's name there
    std::filesystem::path work;
    std::filesystem::path record;
};

/// Prepares the folder and the environment, then runs the scenario; for a child process of its own, as the
/// library keeps tables for the process. Throws std::invalid_argument for a scenario of no such name.
void RunScenario(const Library& library, std::string_view name, const ScenarioPlaces& places);

/// Sets the library's settings and work folders to those below `work`, and makes drive D: stand for `home`.
void PrepareEnvironment(const std::filesystem::path& work, const std::filesystem::path& home);

}  // namespace orvi::compare
