// A callback as one line of text: its code's name, its number and what its records hold.
#pragma once

#include <cstdint>
#include <string>

namespace orvi::compare {

std::string CallbackLine(std::uint32_t code, void* param, void* third);

/// UTF-8, with control characters as blanks; null is empty.
std::string Utf8(const char16_t* text);

}  // namespace orvi::compare
