// The EXTEND_PROPERTY element, and the PARAMS elements nested in it.
#pragma once

#include <string_view>

#include "timeline/clip.h"
#include "timeline/read_context.h"
#include "xml/node.h"
#include "xml/writer.h"

namespace orvi {

inline constexpr std::string_view kPropertyElement = "EXTEND_PROPERTY";

ORVI_EXTEND_PROPERTY_EX ReadProperty(const TimelineReadContext& context, XmlNode element);
void WriteProperty(XmlWriter& writer, const ORVI_EXTEND_PROPERTY_EX& property);

}  // namespace orvi
