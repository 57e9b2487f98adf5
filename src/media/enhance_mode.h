#pragma once

#include <cstdint>

namespace orvi {

/// The engine's enhancement mode for the flag that user data store; 0 is off.
constexpr std::uint32_t EnhanceModeFromFlag(std::uint32_t flag) {
    switch (flag) {
        case 1:
            return 1;
        case 3:
            return 2;
        case 5:
            return 3;
        default:
            return 0;
    }
}

}  // namespace orvi
