/*
 * Converts bitmaps to packed YUY2 and back with integer arithmetic. Two neighbouring pixels share
 * four bytes, in the order first luma, U, second luma, V, so colour is averaged over the pair.
 * Luma uses the narrow range, with black at 16 and white at 235, and chroma is centred on 128.
 * Both directions round and clamp through the same helper.
 */
#include "media/image/yuy2.h"

#include <algorithm>

namespace orvi {
namespace {

// Weights into YUV are scaled by 8192 and those back by 4096. White gives 7036 * 255 = 1794180,
// which rounds to 219, and the offset makes it 235.
constexpr int kToYuvBits = 13;
constexpr int kToRgbBits = 12;
constexpr int kLumaOffset = 16;
constexpr int kChromaOffset = 128;

struct Weights {
    int red;
    int green;
    int blue;

    int Of(ByteView pixel) const {
        return red * pixel[Bitmap::Red] + green * pixel[Bitmap::Green] + blue * pixel[Bitmap::Blue];
    }
};

// The chroma weights are halved, since the two pixels of a pair are added.
constexpr Weights kY{2106, 4128, 802};
// The three weights add up to 0, here and for V, so a grey pair gets exactly 128.
constexpr Weights kU{-606, -1192, 1798};
constexpr Weights kV{1798, -1507, -291};

std::uint8_t RoundToByte(int fixedPoint, int fractionBits, int offset = 0) {
    // Adding half a unit before the shift rounds to the nearest instead of down.
    const int rounded = (fixedPoint + (1 << (fractionBits - 1))) >> fractionBits;
    // Clamped before the cast, which would otherwise wrap: 260 would become 4.
    return static_cast<std::uint8_t>(std::clamp(rounded + offset, 0, 255));
}

void StorePixel(std::span<std::uint8_t> pixel, int y, int u, int v) {
    // Stretches the narrow range again: 235 gives 4768 * 219 = 1044192, which rounds to 255. A
    // luma below 16 turns negative and is clamped with the rest.
    const int luma = 4768 * (y - kLumaOffset);
    const int d = u - kChromaOffset;
    const int e = v - kChromaOffset;
    pixel[Bitmap::Blue] = RoundToByte(luma + 8265 * d, kToRgbBits);
    pixel[Bitmap::Green] = RoundToByte(luma - 1602 * d - 3330 * e, kToRgbBits);
    pixel[Bitmap::Red] = RoundToByte(luma + 6537 * e, kToRgbBits);
    pixel[Bitmap::Alpha] = 255;
}

}  // namespace

Bytes RgbToYuy2(const Bitmap& bitmap) {
    Bytes yuy2;
    yuy2.reserve(bitmap.Size().Area() * kYuy2BytesPerPixel);
    for (std::uint32_t y = 0; y < bitmap.Height(); ++y) {
        // Works in whole pairs, so the last column of an odd width is left out: 5 pixels give 8
        // bytes per row.
        for (std::uint32_t x = 0; x + 1 < bitmap.Width(); x += 2) {
            const ByteView left = bitmap.At(x, y);
            const ByteView right = bitmap.At(x + 1, y);
            yuy2.push_back(RoundToByte(kY.Of(left), kToYuvBits, kLumaOffset));
            yuy2.push_back(RoundToByte(kU.Of(left) + kU.Of(right), kToYuvBits, kChromaOffset));
            yuy2.push_back(RoundToByte(kY.Of(right), kToYuvBits, kLumaOffset));
            yuy2.push_back(RoundToByte(kV.Of(left) + kV.Of(right), kToYuvBits, kChromaOffset));
        }
    }
    return yuy2;
}

std::optional<Bitmap> Yuy2ToRgb(ByteView yuy2, PixelSize size) {
    // An even width and the exact length are required up front, so the loops can take four bytes
    // per pair without checking what is left.
    const bool matches = size.width % 2 == 0 && yuy2.size() == size.Area() * kYuy2BytesPerPixel;
    std::optional<Bitmap> bitmap = matches ? Bitmap::Create(size) : std::nullopt;
    if (!bitmap) {
        return std::nullopt;
    }
    for (std::uint32_t y = 0; y < size.height; ++y) {
        for (std::uint32_t x = 0; x < size.width; x += 2) {
            StorePixel(bitmap->At(x, y), yuy2[0], yuy2[1], yuy2[3]);
            StorePixel(bitmap->At(x + 1, y), yuy2[2], yuy2[1], yuy2[3]);
            // Moves on by one pair. Rows follow each other without padding, so nothing is skipped
            // at the end of a row.
            yuy2 = yuy2.subspan(std::size_t{2} * kYuy2BytesPerPixel);
        }
    }
    return bitmap;
}

}  // namespace orvi
