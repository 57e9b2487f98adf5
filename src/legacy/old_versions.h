// The project versions with which the tracks of the old model changed.
#pragma once

#include <cstdint>

namespace orvi {

inline constexpr std::int32_t kVersion500 = 500;  ///< picture-in-picture clips store their sound
inline constexpr std::int32_t kVersion601 = 601;  ///< tracks are stored in the order in which they are shown
inline constexpr std::int32_t kVersion700 = 700;  ///< nine picture-in-picture tracks instead of six

}  // namespace orvi
