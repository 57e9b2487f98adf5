// orvi-compare-corpus FOLDER: writes the harness's projects, each in a folder of its own with the media, and
// FOLDER/projects.txt, a line for each: its name, its file and the scenarios that it goes through.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "corpus/corpus.h"
#include "corpus/zip_archive.h"
#include "support/sandbox.h"

namespace {

namespace fs = std::filesystem;
using orvi::compare::CorpusProject;

void Write(const fs::path& path, std::string_view content) {
    fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    if (!file.write(content.data(), static_cast<std::streamsize>(content.size()))) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

/// The media that every project's folder has. Photos are real images, since a load prepares them. One lies only
/// in the archive beside the others.
void WriteMedia(const fs::path& folder) {
    for (const char* name : {"film.mp4", "beach.mp4", "Orvi.mp4", "song.mp3", "voice.wav", "film.db"}) {
        Write(folder / "media" / name, name);
    }
    Write(folder / "media/photo.png", orvi::test::ReadFixture("images/alpha.png"));
    Write(folder / "media/stills/sky.jpg", orvi::test::ReadFixture("images/progressive.jpg"));
    orvi::compare::WriteZipArchive(folder / "media/photos.zip", "harbour.jpg",
                                   orvi::test::ReadFixture("images/progressive.jpg"));
    Write(folder / "fake/blank.png", orvi::test::ReadFixture("images/grey16.png"));
}

std::vector<CorpusProject> AllProjects() {
    std::vector<CorpusProject> projects = orvi::compare::OldProjects();
    for (std::vector<CorpusProject> more : {orvi::compare::CurrentProjects(),
                                            {orvi::compare::BinaryCorpusProject()},
                                            {orvi::compare::PackedCorpusProject()},
                                            orvi::compare::HostileProjects()}) {
        std::ranges::move(more, std::back_inserter(projects));
    }
    return projects;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc != 2) {
            throw std::runtime_error("usage: orvi-compare-corpus FOLDER");
        }
        const fs::path root = argv[1];
        fs::remove_all(root);
        std::string list;
        for (const CorpusProject& project : AllProjects()) {
            Write(root / project.name / project.file, project.content);
            WriteMedia(root / project.name);
            for (const auto& [name, content] : project.files) {
                Write(root / project.name / name, content);
            }
            list += project.name + ' ' + project.file;
            for (const std::string_view scenario : project.scenarios) {
                list.append(" ").append(scenario);
            }
            list += '\n';
        }
        Write(root / "projects.txt", list);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "orvi-compare-corpus: " << error.what() << '\n';
        return 1;
    }
}
