// Small pictures for the image tests.
#pragma once

#include <array>

#include "media/image/bitmap.h"

namespace orvi::test {

using Rgb = std::array<int, 3>;

inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kGreen{0, 255, 0};
inline constexpr Rgb kBlue{0, 0, 255};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kBlack{0, 0, 0};

inline Rgb ColourAt(const Bitmap& bitmap, std::size_t x, std::size_t y) {
    const ByteView pixel = bitmap.At(x, y);
    return {pixel[Bitmap::Red], pixel[Bitmap::Green], pixel[Bitmap::Blue]};
}

/// Red and green above, blue and white below. Its alpha stays 0.
inline Bitmap Quarters(PixelSize size) {
    Bitmap bitmap = Bitmap::Create(size).value();
    for (std::uint32_t y = 0; y < size.height; ++y) {
        std::uint8_t* pixel = bitmap.Row(y).data();
        const bool below = y >= size.height / 2;
        for (std::uint32_t x = 0; x < size.width; ++x, pixel += Bitmap::kBytesPerPixel) {
            const bool right = x >= size.width / 2;
            pixel[Bitmap::Red] = right == below ? 255 : 0;
            pixel[Bitmap::Green] = right ? 255 : 0;
            pixel[Bitmap::Blue] = below ? 255 : 0;
        }
    }
    return bitmap;
}

/// The colours in the corners, each primary rounded to 0 or 255 so that a lossy format compares equal.
inline std::array<Rgb, 4> Corners(const Bitmap& bitmap) {
    const std::uint32_t right = bitmap.Width() - 1;
    const std::uint32_t bottom = bitmap.Height() - 1;
    std::array corners{ColourAt(bitmap, 0, 0), ColourAt(bitmap, right, 0), ColourAt(bitmap, 0, bottom),
                       ColourAt(bitmap, right, bottom)};
    for (Rgb& colour : corners) {
        for (int& primary : colour) {
            primary = primary < 128 ? 0 : 255;
        }
    }
    return corners;
}

inline constexpr std::array kQuarterColours{kRed, kGreen, kBlue, kWhite};

}  // namespace orvi::test
