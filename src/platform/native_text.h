// File names are bytes, and not always UTF-8. A byte that a path could not carry otherwise travels as the lone
// surrogate U+DC00 + byte, so every name that the system hands out can be handed back to it.
#pragma once

#include <string>
#include <string_view>

#include "base/text.h"

namespace orvi {

/// A backslash in `bytes` is part of a name, and does not come out as a separator.
Text FromNative(std::string_view bytes);

/// Both separators become '/'.
std::string ToNative(TextView path);

}  // namespace orvi
