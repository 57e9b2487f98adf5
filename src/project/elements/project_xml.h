// The names of the root element and its attributes.
#pragma once

#include <string_view>

namespace orvi {

inline constexpr std::string_view kProjectElement = "PROJECT";
inline constexpr std::string_view kVersionAttribute = "VERSION";
inline constexpr std::string_view kProductVersionAttribute = "ORVI_VERSION";
inline constexpr std::string_view kProjectTypeAttribute = "PROJECT_TYPE";

}  // namespace orvi
