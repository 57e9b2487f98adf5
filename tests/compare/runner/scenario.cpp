/*
 * Runs one named scenario on a private copy of a corpus project. RunScenario copies the project,
 * points the environment at the work folder, looks the name up in a table, and calls the entry's
 * prepare step and then its run step. Both steps get a Context, which carries the paths and the
 * one record that the hosts write to. The files below the work folder are listed between the two
 * steps and again at the end, and the difference closes the record. The environment and the
 * current folder belong to the process, so one process should run one scenario.
 */
#include "scenario.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>

#include <unistd.h>

#include "files.h"
#include "host.h"
#include "record.h"
#include "standin/engine/media_table.h"

namespace orvi::compare {
namespace {

namespace fs = std::filesystem;

/// The two media that convert-skip takes away.
constexpr const char* kSkippedMedia[] = {"media/beach.mp4", "media/voice.wav"};
/// Where save-again writes its second save, beside the first in saved.xml.
constexpr std::string_view kSavedAgain = "saved-again.xml";
/// The pack sub-folder that a medium of the current projects names.
constexpr const char* kPackSubFolder = "films";

// What the steps of a scenario share. A copy may change its paths or its flag, but it still refers
// to the same library and record, so its output goes on in the same text.
struct Context {
    const Library& library;
    Record& record;
    fs::path work;
    fs::path home;
    fs::path project;

    bool setsFakeImageFolder = true;

    Places HostPlaces() const { return {home, setsFakeImageFolder}; }
    // Reads the file as it is at the time of the call, in binary mode, so that the library gets
    // its exact bytes.
    std::string ProjectText() const {
        std::ifstream file(project, std::ios::binary);
        std::ostringstream content;
        content << file.rdbuf();
        return content.str();
    }
    fs::path Saved(std::string_view name = "saved.xml") const { return work / "out" / name; }
};

// The host lives for this call alone, so the second round of SaveTwice starts with a new one.
void LoadAndSave(const Context& context, Answers answers, std::string_view saved = "saved.xml") {
    RecordingHost host(context.library, context.record, context.HostPlaces(), answers);
    host.LoadFile(context.project);
    host.Save(context.Saved(saved));
}

/// A project that the library saved, loaded and saved again by a host that answers alike, must come out as the
/// same bytes.
void SaveTwice(const Context& context, Answers answers) {
    LoadAndSave(context, answers);
    // When the first round saved nothing, there is nothing to load again, and the record ends
    // without the second heading.
    if (!fs::exists(context.Saved())) {
        return;
    }
    context.record << "\n## The saved project goes through again\n";
    Context again = context;
    again.project = context.Saved();
    LoadAndSave(again, answers, kSavedAgain);
}

// Loads a converted project from memory and saves it as out/loaded.xml, with friendly answers
// whatever the converting host answered.
void LoadTextAndSave(const Context& context, const std::string& text) {
    RecordingHost host(context.library, context.record, context.HostPlaces(), Answers::Friendly);
    host.LoadText(text);
    host.Save(context.Saved("loaded.xml"));
}

// What the scenarios do to the files before the host starts.

void RemoveMedia(const Context& context) {
    fs::remove_all(context.home / "media");
}

void RemoveTwoMedia(const Context& context) {
    for (const char* medium : kSkippedMedia) {
        fs::remove(context.home / medium);
    }
}

/// The project has moved with its media, which now lie in elsewhere/ by their file names.
void MoveMedia(const Context& context) {
    const fs::path elsewhere = context.work / "elsewhere";
    fs::create_directories(elsewhere / kPackSubFolder);
    // The tree is flattened: media/a/b.mp4 goes to elsewhere/b.mp4 and to elsewhere/films/b.mp4.
    // Because copy_file throws when its target exists, no two media of a project may have the same
    // file name.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(context.home / "media")) {
        if (entry.is_regular_file()) {
            fs::copy_file(entry.path(), elsewhere / entry.path().filename());
            fs::copy_file(entry.path(), elsewhere / kPackSubFolder / entry.path().filename());
        }
    }
    RemoveMedia(context);
}

/// The current folder, where a fake-image URI must not lead while there is no fake-image folder.
void CopyFakeImagesHere(const Context& context) {
    // Without the recursive option this copies the files that lie directly in fake/, and leaves
    // out its sub-folders.
    fs::copy(context.home / "fake", context.work);
}

// What the host does.

void ConvertIntoFolder(const Context& context, std::string_view name,
                       RecordingHost::ConvertOperation operation) {
    // A null operation stands for an unpacked convert, which goes through Pack rather than through
    // a member of the manager. The inner scope ends the converting host before another host loads
    // the result.
    std::string converted;
    {
        RecordingHost host(context.library, context.record, context.HostPlaces(), Answers::Friendly);
        // The base folder keeps its closing separator here, as it does in Pack below, where
        // appending an empty path adds one.
        host.Manager().SetBaseFolder((context.work / "elsewhere/").u16string().c_str());
        converted = operation != nullptr ? host.Convert(name, operation, context.ProjectText())
                                         : host.Pack(context.ProjectText(), false);
    }
    LoadTextAndSave(context, converted);
}

void ConvertSkip(const Context& context) {
    std::string converted;
    {
        RecordingHost host(context.library, context.record, context.HostPlaces(), Answers::Skip);
        converted =
            host.Convert("ReloadProjectFromXml", &CORVIMgr::ReloadProjectFromXml, context.ProjectText());
    }
    LoadTextAndSave(context, converted);
}

/// Collects every file into package/, then opens the package where the media are no more.
void Pack(const Context& context) {
    const fs::path package = context.work / "package";
    std::string packed;
    {
        RecordingHost host(context.library, context.record, context.HostPlaces(), Answers::Friendly);
        host.PackInto(package);
        packed = host.Pack(context.ProjectText(), true);
    }
    context.record << "\n## The media folder goes\n";
    // From here on the files are found in package/ or not at all. The package lies outside home/,
    // so it outlives the media folder.
    RemoveMedia(context);
    std::string opened;
    {
        RecordingHost host(context.library, context.record, context.HostPlaces(), Answers::Friendly);
        host.Manager().SetBaseFolder((package / "").u16string().c_str());
        opened = host.Convert("FixUpProjectXml of the package", &CORVIMgr::FixUpProjectXml, packed);
    }
    LoadTextAndSave(context, opened);
}

// One row of the table. An empty `prepare` means that the files stay as the corpus has them.
struct Scenario {
    std::string_view name;
    std::function<void(const Context&)> prepare;
    std::function<void(const Context&)> run;
};

// The names are those that the corpus list uses, compared letter by letter. A new scenario needs a
// row here and, if it changes files beforehand, a prepare step.
const Scenario kScenarios[] = {
    {"present", {}, [](const Context& c) { LoadAndSave(c, Answers::Friendly); }},
    {"save-again", {}, [](const Context& c) { SaveTwice(c, Answers::Friendly); }},
    {"save-again-missing-skip", RemoveMedia, [](const Context& c) { SaveTwice(c, Answers::Skip); }},
    {"save-again-declined", {}, [](const Context& c) { SaveTwice(c, Answers::Decline); }},
    {"missing-skip", RemoveMedia, [](const Context& c) { LoadAndSave(c, Answers::Skip); }},
    {"missing-skip-all", RemoveMedia, [](const Context& c) { LoadAndSave(c, Answers::SkipAll); }},
    {"missing-yes", RemoveMedia, [](const Context& c) { LoadAndSave(c, Answers::Yes); }},
    {"relinked", [](const Context& c) { fs::rename(c.home / "media", c.home / "moved"); },
     [](const Context& c) { LoadAndSave(c, Answers::Relink); }},
    {"convert-skip", RemoveTwoMedia, ConvertSkip},
    {"pack", {}, Pack},
    {"relocate", MoveMedia,
     [](const Context& c) { ConvertIntoFolder(c, "RelocateProjectXml", &CORVIMgr::RelocateProjectXml); }},
    {"fix-up", MoveMedia,
     [](const Context& c) { ConvertIntoFolder(c, "FixUpProjectXml", &CORVIMgr::FixUpProjectXml); }},
    {"convert-to-folder", MoveMedia,
     [](const Context& c) { ConvertIntoFolder(c, "ConvertProjectXml", nullptr); }},
    {"no-fake-image-folder", CopyFakeImagesHere,
     [](const Context& c) {
         // The context is const, so the flag is cleared in a copy.
         Context without = c;
         without.setsFakeImageFolder = false;
         LoadAndSave(without, Answers::Friendly);
     }},
};

void Variable(const char* name, const fs::path& value) {
    setenv(name, value.c_str(), 1);
}

/// The stand-in engine knows a medium by its extension, which the files of the packed project that are named
/// like the beginning of a fake-image URI lack.
void DescribeMediaWithoutExtension() {
    standin::Media().Describe(u"orvi", {});
    standin::Media().Describe(u"ORVI:", standin::Medium::Image());
}

}  // namespace

void PrepareEnvironment(const fs::path& work, const fs::path& home) {
    // The drives folder must exist before the link is made in it, and out/ before a host saves
    // there.
    for (const char* folder : {"config/orvi/drives", "machine", "data", "programs", "tmp", "slides", "out"}) {
        fs::create_directories(work / folder);
    }
    // This throws when the link is already there, so `work` must be a new or emptied folder.
    fs::create_directory_symlink(home, work / "config/orvi/drives/d");
    Variable("HOME", work);
    Variable("XDG_CONFIG_HOME", work / "config");
    Variable("XDG_CONFIG_DIRS", work / "machine");
    Variable("XDG_DATA_HOME", work / "data");
    Variable("ORVI_PROGRAM_FILES", work / "programs");
    Variable("TMPDIR", work / "tmp");
    // A code page inherited from the caller's environment would make the results depend on the
    // machine.
    unsetenv("ORVI_ANSI_CODE_PAGE");
    // Relative paths now lead into the work folder, which is what no-fake-image-folder relies on
    // when it puts the fake images there.
    if (chdir(work.c_str()) != 0) {
        throw std::runtime_error("cannot enter " + work.string());
    }
}

void RunScenario(const Library& library, std::string_view name, const ScenarioPlaces& places) {
    // The name is looked up before any file is touched, so an unknown one leaves neither a copy
    // nor a record.
    const auto found = std::ranges::find(kScenarios, name, &Scenario::name);
    if (found == std::end(kScenarios)) {
        throw std::invalid_argument("no scenario " + std::string(name));
    }
    const fs::path home = places.work / "home";
    // The work folder itself must exist already, as the copy creates home/ but not the folders
    // above it.
    fs::copy(places.corpusProject, home, fs::copy_options::recursive);
    PrepareEnvironment(places.work, home);
    DescribeMediaWithoutExtension();

    Record record(places.record, places.work);
    record << "# " << places.corpusProject.filename().string() << ' ' << name << '\n';
    // The project is opened from the copy in home/, so that the steps can remove and rename media
    // without touching the corpus.
    const Context context{library, record, places.work, home, home / places.projectFile};
    if (found->prepare) {
        found->prepare(context);
    }
    // Listed after the prepare step, so that the comparison covers what the run step does and not
    // what was set up for it.
    const Files before = FilesBelow(places.work, record);
    found->run(context);
    record << "\n## Files written\n" << Changes(before, FilesBelow(places.work, record));
}

}  // namespace orvi::compare
