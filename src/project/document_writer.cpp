/*
 * Streams the project state as XML, either into task memory for the host or into a file. A
 * skeleton document in the state, left by a load or by StartDocument, supplies the PROJECT
 * attributes and the children this code does not own, while library and title come from the live
 * state in the writing pass. That pass takes the state as const, so the skeleton stays as it was.
 * Key-frame documents share the start and the file saving but choose their own children.
 */
#include "project/document_writer.h"

#include <optional>
#include <utility>

#include "base/number_text.h"
#include "base/result.h"
#include "base/scope_exit.h"
#include "base/unicode.h"
#include "host/string_reg.h"
#include "platform/dialogs.h"
#include "platform/output_file.h"
#include "platform/product_version.h"
#include "project/elements/host_data_xml.h"
#include "project/elements/information_xml.h"
#include "project/elements/library_xml.h"
#include "project/elements/project_xml.h"
#include "project/elements/title_xml.h"
#include "project/task_text.h"
#include "xml/helper.h"

namespace orvi {
namespace {

// The old document goes first and the new one is stored only when complete, so a throw in between
// leaves the state with no document rather than half of one. Without a productVersion the
// attribute is left out altogether.
void StartProject(ProjectState& state, std::int32_t version, std::optional<Text> productVersion) {
    state.document.reset();
    XmlTree document;
    const XmlNode project = CXMLHelper::AppendChild(document.Document(), kProjectElement);
    CXMLHelper::SetAttribute(project, kVersionAttribute, DecimalText(version));
    if (productVersion) {
        CXMLHelper::SetAttribute(project, kProductVersionAttribute, *productVersion);
    }
    CXMLHelper::SetAttribute(project, kProjectTypeAttribute,
                             DecimalText(static_cast<std::int32_t>(state.traits.projectType)));
    state.document = std::move(document);
}

/// Writes the whole document; `writeChildren` fills its PROJECT.
template <class WriteChildren>
void WriteDocument(XmlWriter& writer, XmlNode project, WriteChildren writeChildren) {
    writer.Declaration("UTF-8");
    writer.Element(project.Name(), [&] {
        for (const XmlAttribute attribute : project.Attributes()) {
            writer.Copy(attribute);
        }
        writeChildren();
    });
    writer.Finish();
}

void WriteLibraryAndTitle(XmlWriter& writer, const ProjectState& state) {
    WriteLibrary(writer, state.project.m_library, state.traits.IsPacked());
    WriteTitle(writer, state);
}

/// The library and the title take the place of the first of those that were read, and else come last.
void CompleteProject(XmlWriter& writer, const ProjectState& state, XmlNode project) {
    // With the children LIBRARY, X, TITLE, the first writes both library and title, X is copied,
    // and TITLE then writes nothing.
    bool completed = false;
    const auto complete = [&] {
        if (std::exchange(completed, true)) {
            return;
        }
        // An INFORMATION child, wherever it stands, is written by the loop at its own place;
        // making one here as well would give the document two.
        if (!CXMLHelper::HasChildElement(project, kInformationElement)) {
            WriteInformation(writer, state);
        }
        WriteLibraryAndTitle(writer, state);
    };
    for (const XmlNode child : project.Children()) {
        if (child.Is(kLibraryElement) || child.Is(kTitleElement)) {
            complete();
        } else if (child.Is(kInformationElement)) {
            WriteKeptInformation(writer, child, state.traits.IsPacked());
        } else {
            writer.Copy(child);
        }
    }
    // Serves a PROJECT with neither element, such as the one StartProject makes.
    complete();
}

void WriteKeyframeDocument(XmlWriter& writer, const ProjectState& state) {
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): SaveKeyframeDocument starts the document first
    WriteDocument(writer, state.document->Root(), [&] {
        WriteLibraryAndTitle(writer, state);
        WriteInfoBuffer(writer, state.hostData, InfoBuffer_KeyframeSetting);
    });
}

bool SaveToFile(const ProjectState& state, TextView path, void (*write)(XmlWriter&, const ProjectState&)) {
    OutputFile file(path);
    XmlWriter writer([&file](std::string_view piece) { file.Write(piece); });
    write(writer, state);
    // Reached only when `write` returned; an exception leaves before the commit.
    return file.Commit();
}

/// Writes the text and the dump copy in one pass.
void WriteTextAndDump(const ProjectState& state, TaskText& text) {
    std::optional<OutputFile> dump;
    // The setting names a file within a field's length.
    if (const Text dumpPath = ProjectDumpPath(); !dumpPath.empty()) {
        dump.emplace(CutText(dumpPath), OutputFile::Durability::Cached);
    }
    XmlWriter writer([&](std::string_view piece) {
        // Each piece is converted by itself, so a piece has to end on a whole UTF-8 character.
        text.Append(FromUtf8(piece));
        if (dump) {
            dump->Write(piece);
        }
    });
    WriteProjectDocument(writer, state);
    if (dump) {
        static_cast<void>(dump->Commit());  // The copy is only a diagnostic.
    }
}

}  // namespace

void StartDocument(ProjectState& state, std::int32_t version) {
    StartProject(state, version, GetModuleProductVersion());
}

void WriteProjectDocument(XmlWriter& writer, const ProjectState& state) {
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): throws when a caller has not checked
    const XmlNode project = state.document.value().Root();
    WriteDocument(writer, project, [&] { CompleteProject(writer, state, project); });
}

HRESULT GetProjectXml(ProjectState& state, char16_t** text, std::uint32_t* bytes) {
    if (text == nullptr || bytes == nullptr) {
        return E_POINTER;
    }
    *text = nullptr;
    *bytes = 0;
    // The flag must last until the text is written, because the library and INFORMATION ask
    // IsPacked. It is cleared on every return from here on, failures included; the null-pointer
    // return above leaves it alone.
    const ScopeExit unpack([&state] { state.traits.ForgetPackRequest(); });
    if (!state.document) {
        return E_FAIL;
    }

    TaskText written;
    const HRESULT result = Guarded([&] {
        WriteTextAndDump(state, written);
        return S_OK;
    });
    if (Failed(result)) {
        ShowMessageBox(u"sys error", LastSystemErrorText());
        return result;
    }
    return written.HandOut(*text, *bytes) ? S_OK : E_FAIL;
}

bool SaveProjectDocument(const ProjectState& state, TextView path) {
    // The test comes first, so without a document no output file is opened.
    return state.document && SaveToFile(state, path, WriteProjectDocument);
}

bool SaveKeyframeDocument(ProjectState& state, TextView path) {
    // This replaces the document the state held, so the skeleton of a loaded project is gone
    // afterwards.
    StartProject(state, kCurrentVersion, std::nullopt);
    return SaveToFile(state, path, WriteKeyframeDocument);
}

}  // namespace orvi
