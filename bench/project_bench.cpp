// Ten times the clips must cost about ten times the time, in every operation and for every shape of project.
// A case is named SHAPE/OPERATION/CLIPS.
#include <cstdlib>
#include <map>
#include <string>
#include <utility>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include "bare_xml.h"
#include "base/unicode.h"
#include "platform/file_system.h"
#include "support/test_host.h"
#include "work.h"

namespace orvi::bench {
namespace {

namespace fs = std::filesystem;
using test::TestHost;

/// Made once, when a case first asks for it.
const fs::path& Work(Shape shape, int clips) {
    static const test::Sandbox sandbox;
    static std::map<std::pair<Shape, int>, fs::path> projects;
    fs::path& project = projects[{shape, clips}];
    if (project.empty()) {
        project = MakeWork(shape, clips, sandbox.Native(std::to_string(projects.size())));
    }
    return project;
}

/// Times `operation`, which tells whether it worked.
template <class Operation>
void Measure(benchmark::State& state, Operation operation) {
    // Otherwise a small project would find its memory ready from the case before, and only a large one would
    // pay for getting it.
    malloc_trim(0);
    for ([[maybe_unused]] auto iteration : state) {
        if (!operation()) {
            state.SkipWithError("the operation failed");
        }
    }
}

void BareParse(benchmark::State& state, const fs::path& project) {
    Measure(state, [&] { return static_cast<bool>(pugi::xml_document().load_file(project.c_str())); });
}

void BareWrite(benchmark::State& state, const fs::path& project) {
    const test::Sandbox sandbox;
    pugi::xml_document document;
    const bool parsed = document.load_file(project.c_str());
    Measure(state, [&] { return parsed && WriteDurably(document, sandbox.Native("saved.xml")); });
}

void Load(benchmark::State& state, const fs::path& project) {
    TestHost host;
    Measure(state, [&] { return host.LoadFile(project.u16string()) == S_OK; });
}

void Save(benchmark::State& state, const fs::path& project) {
    TestHost host;
    const bool loaded = host.LoadFile(project.u16string()) == S_OK;
    const Text saved = host.sandbox.Path("saved.xml");
    Measure(state, [&] {
        host.HandBackMedia();
        return loaded && host->NewProject() == S_OK && host->SaveProjectFile(saved.c_str()) == S_OK;
    });
}

/// `Convert` is one of the manager's four; `Leading` are its arguments before the text.
template <auto Convert, auto... Leading>
void ConvertText(benchmark::State& state, const fs::path& project) {
    TestHost host;
    host->SetBaseFolder((project.parent_path() / "").u16string().c_str());
    host->SetProjectPath(project.u16string().c_str());
    const Text text = FromUtf8(ReadWholeFile(project.u16string()).value());
    const auto bytes = static_cast<std::uint32_t>(text.size() * sizeof(char16_t));
    Measure(state, [&] {
        char16_t* out = nullptr;
        std::uint32_t outBytes = 0;
        const HRESULT result = (host.Manager().*Convert)(Leading..., text.c_str(), bytes, &out, &outBytes);
        std::free(out);
        return result == S_OK;
    });
}

using Case = void (*)(benchmark::State&, const fs::path&);

constexpr std::pair<const char*, Case> kCases[] = {
    {"load", Load},
    {"save", Save},
    {"convert", ConvertText<&CORVIMgr::ConvertProjectXml, 0U>},
    {"pack", ConvertText<&CORVIMgr::ConvertProjectXml, 1U>},
    {"reload", ConvertText<&CORVIMgr::ReloadProjectFromXml>},
    {"fix-up", ConvertText<&CORVIMgr::FixUpProjectXml>},
    {"relocate", ConvertText<&CORVIMgr::RelocateProjectXml>},
};

constexpr std::pair<const char*, Shape> kShapes[] = {
    {"everyday", Shape::Everyday},
    {"old", Shape::Old},
    {"missing-media", Shape::MissingMedia},
    {"one-audio-track", Shape::OneAudioTrack},
    {"many-timelines", Shape::ManyTimelines},
    {"shared-id", Shape::SharedId},
    {"shared-path", Shape::SharedPath},
};

void Register(const std::string& name, Shape shape, Case run) {
    const auto runOnWork = [shape, run](benchmark::State& state) {
        run(state, Work(shape, static_cast<int>(state.range(0))));
    };
    // One round, so that each starts with a new manager and an empty engine; ask for repetitions instead.
    benchmark::RegisterBenchmark(name.c_str(), runOnWork)
        ->Arg(1'000)
        ->Arg(10'000)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
}

[[maybe_unused]] const bool kRegistered = [] {
    Register("everyday/bare-parse", Shape::Everyday, BareParse);
    Register("everyday/bare-write", Shape::Everyday, BareWrite);
    for (const auto& [shapeName, shape] : kShapes) {
        for (const auto& [caseName, run] : kCases) {
            Register(std::string(shapeName) + '/' + caseName, shape, run);
        }
    }
    return true;
}();

}  // namespace
}  // namespace orvi::bench
