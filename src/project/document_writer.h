// Writing takes two steps: a document is started, and later completed from the state and handed out. Completing
// leaves the document as it is, so it may be done any number of times.
#pragma once

#include <cstdint>

#include "base/text.h"
#include "orvi/types.h"
#include "project/project_state.h"
#include "xml/writer.h"

namespace orvi {

/// Makes the state's document an empty PROJECT of that version and of the state's project type.
void StartDocument(ProjectState& state, std::int32_t version = kCurrentVersion);

/// Writes the completed document, which the state must hold.
void WriteProjectDocument(XmlWriter& writer, const ProjectState& state);

/// The whole of `CORVIMgr::GetProjectXml`: the text in task memory, the dump copy, the message box when
/// writing throws, and clearing the packed flag. A failure hands out null and 0.
HRESULT GetProjectXml(ProjectState& state, char16_t** text, std::uint32_t* bytes);

/// False without a document or when the file cannot be written; the old file is then as it was.
[[nodiscard]] bool SaveProjectDocument(const ProjectState& state, TextView path);

/// Starts a key-frame setting document and saves it as safely. It has no ORVI_VERSION and no INFORMATION, and
/// ends with the key-frame setting buffer.
[[nodiscard]] bool SaveKeyframeDocument(ProjectState& state, TextView path);

}  // namespace orvi
