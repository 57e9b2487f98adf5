#pragma once

#include <string>

#include "orvi/types.h"

namespace orvi::example {

/// A text from a project may hold anything, so control characters become blanks.
std::string Printable(std::string text);
/// The same, in UTF-8. Null is empty.
std::string Printable(const char16_t* text);

/// hh:mm:ss
std::string Clock(Time time);

}  // namespace orvi::example
