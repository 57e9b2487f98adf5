// Looking up a thousand moved files must cost less than indexing the hundred thousand they are among.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "base/format.h"
#include "media/search/search_index.h"

namespace orvi {
namespace {

namespace fs = std::filesystem;

constexpr int kEvents = 200;
constexpr int kDaysPerEvent = 10;
constexpr int kFilesPerFolder = 50;

/// 100,000 files in 2,000 folders, and one file in each folder above those, which a lookup has to try too.
class MediaTree {
public:
    MediaTree() {
        std::string folder = fs::temp_directory_path() / "orvi-bench-XXXXXX";
        if (mkdtemp(folder.data()) == nullptr) {
            throw std::runtime_error("cannot make a temporary folder");
        }
        m_folder = folder;
        for (int event = 0; event < kEvents; ++event) {
            for (int day = 0; day < kDaysPerEvent; ++day) {
                AddDay(event, day);
            }
            Touch(m_folder / Format(u"Footage/Event {}/Cover.jpg", event));
        }
        Touch(m_folder / "Footage/Catalogue.txt");
    }

    ~MediaTree() {
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
    }

    void Index() const { SetSearchFolders(std::vector{(m_folder / "Footage").u16string()}); }

    /// 1,000 of the files, as a project from another machine names them.
    const std::vector<Text>& MovedFiles() const { return m_moved; }

private:
    static void Touch(const fs::path& file) { const std::ofstream created(file); }

    void AddDay(int event, int day) {
        const fs::path folder = m_folder / Format(u"Footage/Event {}/Day {}", event, day);
        const int firstClip = (event * kDaysPerEvent + day) * kFilesPerFolder;
        fs::create_directories(folder);
        for (int clip = firstClip; clip < firstClip + kFilesPerFolder; ++clip) {
            Touch(folder / Format(u"Clip {:06}.MP4", clip));
        }
        if (day % 2 == 0) {
            m_moved.push_back(
                Format(u"E:\\Users\\Editor\\Footage\\Event {}\\Day {}\\Clip {:06}.mp4", event, day, firstClip));
        }
    }

    fs::path m_folder;
    std::vector<Text> m_moved;
};

const MediaTree& Tree() {
    static const MediaTree tree;
    return tree;
}

void IndexHundredThousandFiles(benchmark::State& state) {
    const MediaTree& tree = Tree();
    for ([[maybe_unused]] auto iteration : state) {
        tree.Index();
    }
}
BENCHMARK(IndexHundredThousandFiles)->Unit(benchmark::kMillisecond);

void FindThousandMovedFiles(benchmark::State& state) {
    const MediaTree& tree = Tree();
    for ([[maybe_unused]] auto iteration : state) {
        // A fresh index, so that no round profits from the one before.
        state.PauseTiming();
        tree.Index();
        state.ResumeTiming();
        for (const Text& path : tree.MovedFiles()) {
            if (!FindIndexedMedia(path) || FindByFileName(path).empty()) {
                state.SkipWithError("a moved file was not found");
                return;
            }
        }
    }
}
BENCHMARK(FindThousandMovedFiles)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
}  // namespace orvi
