// Any bytes as the archive beside a missing file: it writes at most a hundred times its size, and after the
// clean-up nothing but the archive may be left.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "media/search/zipped_media.h"

namespace {

namespace fs = std::filesystem;

/// Holds the archive and the temporary folder, deep enough for an item that leads upwards to stay in sight.
class Scratch {
public:
    Scratch() {
        std::string folder = fs::temp_directory_path() / "orvi-fuzz-XXXXXX";
        if (mkdtemp(folder.data()) == nullptr) {
            std::abort();
        }
        m_root = folder;
        fs::create_directories(m_root / "a/b/tmp");
        setenv("TMPDIR", (m_root / "a/b/tmp").c_str(), 1);
    }

    ~Scratch() {
        std::error_code ignored;
        fs::remove_all(m_root, ignored);
    }

    fs::path operator/(const char* name) const { return m_root / name; }
    std::ptrdiff_t CountEntries() const { return std::distance(fs::recursive_directory_iterator(m_root), {}); }

    std::uintmax_t ExtractedBytes() const {
        std::uintmax_t bytes = 0;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(m_root / "a/b/tmp")) {
            bytes += entry.is_regular_file() && !entry.is_symlink() ? entry.file_size() : 0;
        }
        return bytes;
    }

private:
    fs::path m_root;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Scratch scratch;
    std::ofstream(scratch / "media.zip", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    const std::ptrdiff_t entriesBefore = scratch.CountEntries();

    const orvi::Text missing = (scratch / "a.jpg").u16string();
    orvi::ZippedMedia zipped;
    zipped.Holds(missing);
    zipped.Resolve(missing);
    const std::uintmax_t extracted = scratch.ExtractedBytes();
    zipped.Cleanup();

    if (extracted > 100 * std::uintmax_t{size} || scratch.CountEntries() != entriesBefore) {
        std::abort();
    }
    return 0;
}
