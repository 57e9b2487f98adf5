// Reads any bytes as a project file. What was read must be written, load again, and then be written the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "project/document_reader.h"
#include "project/document_writer.h"
#include "project/project_file.h"

namespace orvi {
namespace {

/// False when the bytes hold no project.
bool Read(ProjectState& state, std::string bytes) {
    return ReadProjectBytes(state, HostLink(), u"", std::move(bytes)) == FileReadResult::Read && state.document;
}

std::string Write(const ProjectState& state) {
    std::string text;
    XmlWriter writer([&text](std::string_view piece) { text += piece; });
    WriteProjectDocument(writer, state);
    return text;
}

void CheckRoundTrip(const ProjectState& state) {
    const std::string written = Write(state);
    ProjectState reread;
    if (!Read(reread, written) || Write(reread) != written) {
        std::abort();
    }
}

void Fuzz(std::string bytes) {
    ProjectState state;
    if (!Read(state, std::move(bytes))) {
        return;
    }
    ReadKeyframeSetting(state);
    CheckRoundTrip(state);

    // Once more with a new root, whose INFORMATION is written from the model.
    StartDocument(state, state.traits.version);
    CheckRoundTrip(state);
}

}  // namespace
}  // namespace orvi

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    orvi::Fuzz(std::string(data, data + size));
    return 0;
}
