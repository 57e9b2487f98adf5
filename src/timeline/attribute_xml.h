// The ATTRIBUTES element. Each attribute is an element of its own name.
#pragma once

#include <string_view>

#include "timeline/attribute.h"
#include "xml/node.h"
#include "xml/writer.h"

namespace orvi {

inline constexpr std::string_view kAttributeGroupElement = "ATTRIBUTES";

/// Skips the attributes for which the engine has no key.
ORVI_ATTRIBUTES_EX ReadAttributeGroup(XmlNode element);
void WriteAttributeGroup(XmlWriter& writer, const ORVI_ATTRIBUTES_EX& group);

}  // namespace orvi
