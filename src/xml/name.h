#pragma once

#include <string_view>

namespace orvi {

/// True for UTF-8 that XML takes as the name of an element or an attribute.
bool IsXmlName(std::string_view name);

}  // namespace orvi
