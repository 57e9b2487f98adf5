// Loads any bytes as a project file of any version into the stand-in engine, and saves what the engine then
// holds.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "manager/orvi_impl.h"
#include "standin/engine/classes.h"
#include "standin/engine/engine.h"

namespace orvi {
namespace {

namespace fs = std::filesystem;

/// Holds every folder that the library writes in, and is the drive X: on which the seeds have their media. None
/// of those is a real image, so no copy can be made of it at a path that a project names.
class Scratch {
public:
    Scratch() {
        std::string folder = fs::temp_directory_path() / "orvi-fuzz-XXXXXX";
        if (mkdtemp(folder.data()) == nullptr) {
            std::abort();
        }
        m_root = folder;
        for (const char* name :
             {"TMPDIR", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME", "ORVI_PROGRAM_FILES"}) {
            setenv(name, m_root.c_str(), 1);
        }
        fs::create_directories(m_root / "orvi/drives");
        fs::create_directory(m_root / "media");
        fs::create_directory_symlink(m_root / "media", m_root / "orvi/drives/x");
        for (const char* name : {"film.mp4", "disc.vro", "song.mp3", "photo.png"}) {
            std::ofstream(m_root / "media" / name) << 'x';
        }
    }

    ~Scratch() {
        std::error_code ignored;
        fs::remove_all(m_root, ignored);
    }

    fs::path ProjectFile() const { return m_root / "project"; }

private:
    fs::path m_root;
};

bool IsOnScratchDrive(TextView path) {
    return path.starts_with(u"X:\\") && path.find(u"..") == TextView::npos;
}

/// Agrees to everything, except that it lets no clip use a file from elsewhere and knows of no missing one.
std::uint32_t Answer(std::uint32_t code, void* param, void* third) {
    switch (code) {
        case HostCallback_LocateFile:
            return param != nullptr && IsOnScratchDrive(ReadField(static_cast<MediaFileQuery*>(third)->szPath));
        case HostCallback_MediaSource:
            return param != nullptr;
        case HostCallback_MediaMissing:
            return 0;
        default:
            return 1;
    }
}

void Fuzz(const Text& file, std::size_t variant) {
    standin::Engine engine;
    CORVIImpl manager(standin::kMediaInfoClass, {});
    manager.SetEngine(&engine);
    manager.SetCallback(&Answer, nullptr);

    if (variant % 4 == 3) {
        manager.LoadProjectToTimeline(file.c_str(), static_cast<std::uint32_t>(engine.AddTimeline()));
    } else {
        manager.LoadProject(file.c_str(), variant % 2, FrameRate_29_97);
    }

    // Whatever became of the load, the engine is out of the build mode and its content can be saved.
    char16_t* text = nullptr;
    std::uint32_t bytes = 0;
    if (engine.mode == kBuildMode || Failed(manager.NewProject()) ||
        Failed(manager.GetProjectXml(&text, &bytes))) {
        std::abort();
    }
    std::free(text);
}

}  // namespace
}  // namespace orvi

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const orvi::Scratch scratch;
    std::ofstream(scratch.ProjectFile(), std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    // The size chooses the kind of load, so that every input is a plain project file.
    orvi::Fuzz(scratch.ProjectFile().u16string(), size);
    return 0;
}
