/*
 * Carries bytes between memory and the C codec libraries, and converts between their pixel layouts
 * and the bitmap's. Both byte carriers note trouble in a flag that the codec can look at once the
 * library is done.
 */
#include "media/image/codec_support.h"

#include <algorithm>
#include <new>

namespace orvi {

int ByteSource::Read(void* buffer, int count) noexcept {
    const std::span<std::uint8_t> target = SpanOf(static_cast<std::uint8_t*>(buffer), count);
    const std::size_t copied = std::min(target.size(), rest.size());
    // A short read is not an overrun: asked for 16 bytes with 10 left, this copies 10, and only
    // the next read finds nothing and sets the flag.
    overrun = overrun || (rest.empty() && !target.empty());
    std::ranges::copy(rest.first(copied), target.begin());
    rest = rest.subspan(copied);
    return static_cast<int>(copied);
}

void ByteSink::Write(const void* data, int count) noexcept {
    const ByteView added = SpanOf(static_cast<const std::uint8_t*>(data), count);
    try {
        bytes.insert(bytes.end(), added.begin(), added.end());
    } catch (const std::bad_alloc&) {
        // A later write may still succeed and leave a gap, so `bytes` are complete only while
        // `failed` is false.
        failed = true;
    }
}

Bytes ToRgb(const Bitmap& bitmap) {
    Bytes rgb(bitmap.Size().Area() * kRgbBytesPerPixel);
    const std::uint8_t* pixel = bitmap.Pixels().data();
    for (auto next = rgb.begin(); next != rgb.end(); pixel += Bitmap::kBytesPerPixel) {
        *next++ = pixel[Bitmap::Red];
        *next++ = pixel[Bitmap::Green];
        *next++ = pixel[Bitmap::Blue];
    }
    return rgb;
}

void StoreOpaque(std::span<std::uint8_t> pixel, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    pixel[Bitmap::Blue] = blue;
    pixel[Bitmap::Green] = green;
    pixel[Bitmap::Red] = red;
    pixel[Bitmap::Alpha] = 255;
}

void FlattenOntoBlack(Bitmap& bitmap) {
    for (auto pixel = bitmap.Pixels(); !pixel.empty(); pixel = pixel.subspan(Bitmap::kBytesPerPixel)) {
        const auto scaled = [pixel](Bitmap::Channel channel) {
            // Adding 127 rounds to the nearest: 200 at alpha 127 is 25,400, and 25,527 / 255 gives
            // 100 instead of 99.
            return static_cast<std::uint8_t>((pixel[channel] * pixel[Bitmap::Alpha] + 127) / 255);
        };
        if (pixel[Bitmap::Alpha] != 255) {
            // The three colours are computed as arguments, before the call sets alpha to 255.
            StoreOpaque(pixel, scaled(Bitmap::Red), scaled(Bitmap::Green), scaled(Bitmap::Blue));
        }
    }
}

}  // namespace orvi
