// Prints the media files that a project uses. Reading a project needs no engine.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>

#include <orvi/manager.h>

static std::uint32_t OnCall(std::uint32_t code, void* param, void* /*userData*/) {
    if (code == orvi::HostCallback_UsedMediaFile) {
        std::cout << std::filesystem::path(static_cast<const char16_t*>(param)).string() << '\n';
    }
    return 1;  // Yes to every question.
}

int main(int argc, char** argv) {
    std::string utf8;
    std::getline(std::ifstream(argc == 2 ? argv[1] : ""), utf8, '\0');
    const std::u16string text = std::filesystem::path(utf8).u16string();  // UTF-8 to UTF-16
    const auto bytes = static_cast<std::uint32_t>(text.size() * sizeof(char16_t));

    const std::unique_ptr<orvi::CORVIMgr, decltype(&ReleaseORVIMgr)> manager(GetORVIMgr(nullptr, nullptr),
                                                                             ReleaseORVIMgr);
    if (!manager || orvi::Failed(manager->SetCallback(OnCall, nullptr)) ||
        orvi::Failed(manager->LoadProjectInfo(text.c_str(), bytes))) {
        std::cerr << "usage: used-media PROJECT\n";
        return 1;
    }
}
