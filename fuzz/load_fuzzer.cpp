// Loads any bytes as a project file of any version into the stand-in engine, and saves what the engine then
// holds.
#include "fuzz_host.h"

namespace orvi {
namespace {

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
    const orvi::Text file =
        orvi::fuzz::Scratch::Get().Write("project", {reinterpret_cast<const char*>(data), size});
    // The size chooses the kind of load, so that every input is a plain project file.
    orvi::Fuzz(file, size);
    return 0;
}
