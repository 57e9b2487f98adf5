// The TITLE element: the timelines, and the points and buffers of the host.
#pragma once

#include "project/project_state.h"
#include "xml/node.h"
#include "xml/writer.h"

namespace orvi {

inline constexpr std::string_view kTitleElement = "TITLE";

/// The state's version decides which form the timelines are read in.
void ReadTitle(XmlNode element, ProjectState& state);

void WriteTitle(XmlWriter& writer, const ProjectState& state);

}  // namespace orvi
