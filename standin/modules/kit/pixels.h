// Changes to 32-bit pixels that are easy to see.
#pragma once

#include <cstddef>
#include <cstdint>

namespace orvi::standin {

inline constexpr std::size_t kPixelSize = 4;

enum class Channel : std::size_t { Blue, Green, Red };

/// Turns one channel fully on.
inline void Saturate(Channel channel, std::uint8_t* pixels, std::int32_t width, std::int32_t height,
                     std::int32_t stride) {
    for (std::ptrdiff_t y = 0; y < height; ++y) {
        std::uint8_t* pixel = pixels + y * stride;
        for (std::int32_t x = 0; x < width; ++x, pixel += kPixelSize) {
            pixel[static_cast<std::size_t>(channel)] = 0xFF;
        }
    }
}

/// Inverts the colours of pixels that follow each other without a gap.
inline void Invert(std::uint8_t* pixels, std::size_t count) {
    for (std::size_t i = 0; i < count * kPixelSize; ++i) {
        if (i % kPixelSize <= static_cast<std::size_t>(Channel::Red)) {
            pixels[i] = static_cast<std::uint8_t>(~pixels[i]);
        }
    }
}

}  // namespace orvi::standin
