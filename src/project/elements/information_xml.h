// The INFORMATION element.
#pragma once

#include "project/project_state.h"
#include "xml/node.h"
#include "xml/writer.h"

namespace orvi {

inline constexpr std::string_view kInformationElement = "INFORMATION";

/// Also sets what the element holds beside the information block: the aspect ratio, the packed flag, the
/// authoring data and the template script.
void ReadInformation(XmlNode element, ProjectState& state);

void WriteInformation(XmlWriter& writer, const ProjectState& state);

/// Writes an element that was read as it stood, but for its PACKPROJECT, which has to match the library.
void WriteKeptInformation(XmlWriter& writer, XmlNode element, bool packed);

/// Scans "%u:%u"; a part that does not scan is left as it is.
void ScanAspectRatio(std::string_view text, std::uint32_t& x, std::uint32_t& y);

}  // namespace orvi
