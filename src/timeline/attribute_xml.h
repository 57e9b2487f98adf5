// The ATTRIBUTES element. Each attribute is an element of its own name.
#pragma once

#include <string_view>

#include "base/load_budget.h"
#include "timeline/attribute.h"
#include "xml/node.h"
#include "xml/writer.h"

namespace orvi {

inline constexpr std::string_view kAttributeGroupElement = "ATTRIBUTES";

/// Skips the attributes for which the engine has no key. As each attribute is an element of its own name, what
/// goes past the budget among them is laid to the group's element.
ORVI_ATTRIBUTES_EX ReadAttributeGroup(LoadBudget& budget, XmlNode element);
void WriteAttributeGroup(XmlWriter& writer, const ORVI_ATTRIBUTES_EX& group);

}  // namespace orvi
