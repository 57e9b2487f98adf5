// Runs any UTF-8 text through each convert. What a convert hands out must be a project that can be read.
#include "base/task_memory.h"
#include "base/unicode.h"
#include "fuzz_host.h"

namespace orvi::fuzz {
namespace {

/// `convert(CORVIMgr&, char16_t** out, std::uint32_t* outBytes)` gets a manager of its own.
template <class Convert>
void Check(Convert convert) {
    FuzzHost host;
    host->SetBaseFolder(host.scratch.Path("media/").c_str());
    host->SetProjectPath(host.scratch.Path("media/project.xml").c_str());

    char16_t* text = nullptr;
    std::uint32_t bytes = 0;
    const HRESULT result = convert(host.Manager(), &text, &bytes);
    const TaskMemory<char16_t> converted(text);
    if (Succeeded(result) && Failed(host->LoadProjectInfo(converted.get(), bytes))) {
        std::abort();
    }
}

void Fuzz(const Text& text) {
    const auto bytes = static_cast<std::uint32_t>(text.size() * sizeof(char16_t));
    for (const std::uint32_t pack : {0U, 1U}) {
        Check([&](CORVIMgr& manager, char16_t** out, std::uint32_t* outBytes) {
            return manager.ConvertProjectXml(pack, text.c_str(), bytes, out, outBytes);
        });
    }
    for (const auto convert :
         {&CORVIMgr::ReloadProjectFromXml, &CORVIMgr::FixUpProjectXml, &CORVIMgr::RelocateProjectXml}) {
        Check([&](CORVIMgr& manager, char16_t** out, std::uint32_t* outBytes) {
            return (manager.*convert)(text.c_str(), bytes, out, outBytes);
        });
    }
}

}  // namespace
}  // namespace orvi::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    orvi::fuzz::Fuzz(orvi::FromUtf8({reinterpret_cast<const char*>(data), size}));
    return 0;
}
