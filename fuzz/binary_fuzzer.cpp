// Loads any bytes as a binary project and saves what the engine got. No temporary file may be left.
#include "fuzz_host.h"

namespace orvi::fuzz {
namespace {

/// An empty chunk of no known kind, whose bytes make any file count as a binary project.
constexpr std::string_view kBinaryMark{"\0\xFF\0\0\0\0", 6};

void Fuzz(std::string_view chunks) {
    FuzzHost host;
    const Text project = host.scratch.Write("project.bin", std::string(kBinaryMark).append(chunks));
    const auto snap = static_cast<std::uint32_t>(chunks.size() % 2);
    if (host->LoadProject(project.c_str(), snap, FrameRate_29_97) != S_OK || !host.scratch.IsEmpty("data")) {
        std::abort();
    }

    char16_t* text = nullptr;
    std::uint32_t bytes = 0;
    if (Succeeded(host->NewProject())) {
        host->GetProjectXml(&text, &bytes);
    }
    std::free(text);
}

}  // namespace
}  // namespace orvi::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    orvi::fuzz::Fuzz({reinterpret_cast<const char*>(data), size});
    return 0;
}
