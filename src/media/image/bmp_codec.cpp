/*
 * Decodes and encodes BMP data through stb. Decoding goes over the data twice: the first pass only
 * asks for the dimensions, so that an oversized image is refused before stb allocates its pixels,
 * and the second loads RGB and widens it to opaque pixels. `ByteSource` and `ByteSink` carry the
 * bytes and remember failures that stb itself does not report.
 */
#include <algorithm>
#include <cstdlib>
#include <memory>

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include "media/image/codec_support.h"
#include "media/image/codecs.h"

namespace orvi {
namespace {

// Reading from memory, stb takes missing data for zeros; through callbacks the overrun shows.
constexpr stbi_io_callbacks kCallbacks{
    .read = [](void* source, char* buffer,
               int count) { return static_cast<ByteSource*>(source)->Read(buffer, count); },
    .skip =
        [](void* source, int count) {
            // A skip beyond the end stops there without setting `overrun`; the next read that
            // finds nothing sets it.
            ByteView& rest = static_cast<ByteSource*>(source)->rest;
            rest = rest.subspan(std::min(rest.size(), static_cast<std::size_t>(count)));
        },
    .eof = [](void* source) { return static_cast<ByteSource*>(source)->rest.empty() ? 1 : 0; },
};

void WriteBytes(void* sink, void* data, int count) {
    static_cast<ByteSink*>(sink)->Write(data, count);
}

}  // namespace

std::optional<Bitmap> DecodeBmp(ByteView data, std::uint64_t maxPixels) {
    ByteSource source{data};
    int width = 0;
    int height = 0;  // negative for rows from the top down
    int channels = 0;
    if (stbi_info_from_callbacks(&kCallbacks, &source, &width, &height, &channels) == 0) {
        return std::nullopt;
    }
    const PixelSize size{static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(std::llabs(height))};
    // A pixel takes one bit at least.
    std::optional<Bitmap> bitmap = Bitmap::Create(size, std::min<std::uint64_t>(maxPixels, data.size() * 8));
    if (!bitmap) {
        return std::nullopt;
    }

    // The first pass has used up part of the source, so the second needs a fresh one with
    // `overrun` cleared.
    source = {data};
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> rgb(
        stbi_load_from_callbacks(&kCallbacks, &source, &width, &height, &channels, kRgbBytesPerPixel),
        stbi_image_free);
    // The loop below takes three bytes of `rgb` for each pixel of `bitmap`, so a load with other
    // sides could send it past the end of the buffer.
    if (!rgb || source.overrun ||
        PixelSize{static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height)} != size) {
        return std::nullopt;
    }
    const stbi_uc* colour = rgb.get();
    for (auto pixel = bitmap->Pixels(); !pixel.empty(); pixel = pixel.subspan(Bitmap::kBytesPerPixel)) {
        StoreOpaque(pixel, colour[0], colour[1], colour[2]);
        colour += kRgbBytesPerPixel;
    }
    return bitmap;
}

std::optional<Bytes> EncodeBmp(const Bitmap& bitmap) {
    ByteSink sink;
    const int written =
        stbi_write_bmp_to_func(WriteBytes, &sink, static_cast<int>(bitmap.Width()),
                               static_cast<int>(bitmap.Height()), kRgbBytesPerPixel, ToRgb(bitmap).data());
    // The write callback returns nothing to stb, so a failed allocation shows only in the sink.
    if (written == 0 || sink.failed) {
        return std::nullopt;
    }
    return std::move(sink.bytes);
}

}  // namespace orvi
