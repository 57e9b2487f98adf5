/*
 * Gives the reader and writer tests a state to fill, a host that answers callbacks and a sandbox
 * for files. A test reads XML text or a file into the state, then checks the state, the recorded
 * codes or the text written back from it. Each read clears the state and the codes first, while
 * refusedCode and the reported values stay until they are set again.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "base/unicode.h"
#include "platform/product_version.h"
#include "project/document_reader.h"
#include "project/document_writer.h"
#include "project/project_file.h"
#include "support/sandbox.h"

namespace orvi::test {

/// A project state with a host that records the codes it is sent, and accepts all but one of them.
class DocumentTest : public ::testing::Test {
protected:
    DocumentTest() { host.SetCallback(Answer, this); }

    // Puts the module's version in place of the first mark; a fixture without the mark makes
    // replace throw std::out_of_range.
    static std::string Fixture(std::string_view name) {
        constexpr std::string_view kVersionMark = "@VERSION@";
        std::string text = ReadFixture("project/" + std::string(name));
        return text.replace(text.find(kVersionMark), kVersionMark.size(), ToUtf8(GetModuleProductVersion()));
    }

    // The text has to parse, since the result is unwrapped with value().
    HRESULT Read(std::string_view xml) {
        state.Reset();
        codes.clear();
        return ReadProjectDocument(state, host, XmlTree::ParseText(FromUtf8(xml)).value());
    }

    /// Reads a project of the current version with these children.
    HRESULT ReadChildren(const std::string& xml) {
        return Read(R"(<PROJECT VERSION="1600">)" + xml + "</PROJECT>");
    }

    FileReadResult ReadFile(std::string_view bytes) {
        state.Reset();
        codes.clear();
        return ReadProjectFile(state, host, sandbox.Write("in.prj", bytes));
    }

    std::string Written() const {
        std::string text;
        XmlWriter writer([&text](std::string_view piece) { text += piece; });
        WriteProjectDocument(writer, state);
        return text;
    }

    Sandbox sandbox;
    ProjectState state;
    HostLink host;
    std::vector<std::uint32_t> codes;
    std::optional<std::uint32_t> refusedCode;
    std::uintptr_t reportedType = 0;
    Text reportedPath;

private:
    static std::uint32_t Answer(std::uint32_t code, void* param, void* third) {
        auto& test = *static_cast<DocumentTest*>(third);
        test.codes.push_back(code);
        if (code == HostCallback_ProjectType) {
            test.reportedType = reinterpret_cast<std::uintptr_t>(param);
        } else if (code == HostCallback_XmlError) {
            test.reportedPath = static_cast<const char16_t*>(param);
        }
        // An empty refusedCode equals no code, so the host accepts everything until a test sets
        // it.
        return code == test.refusedCode ? 0 : 1;
    }
};

}  // namespace orvi::test
