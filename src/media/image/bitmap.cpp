/*
 * Allocates bitmaps and copies, scales and flips their pixels. Copying and both ways of scaling
 * get their target from `Bitmap::Create`, so an empty or oversized one comes back as nothing
 * before any pixel is read. They leave the source as it is, while flipping works in place.
 */
#include "media/image/bitmap.h"

#include <algorithm>

#include <stb/stb_image_resize.h>

namespace orvi {

std::optional<Bitmap> Bitmap::Create(PixelSize size, std::uint64_t maxPixels) {
    if (size.Area() == 0 || size.Area() > maxPixels) {
        return std::nullopt;
    }
    return Bitmap(size);
}

std::optional<Bitmap> CopyBitmapRegion(const Bitmap& source, std::uint32_t x, std::uint32_t y, PixelSize size) {
    std::optional<Bitmap> region = Bitmap::Create(size);
    // Without this test the subtractions below could wrap around. A start beyond the source gives
    // a region that is all zero.
    if (region && x < source.Width() && y < source.Height()) {
        const std::size_t rowBytes =
            std::size_t{std::min(size.width, source.Width() - x)} * Bitmap::kBytesPerPixel;
        const std::uint32_t rows = std::min(size.height, source.Height() - y);
        for (std::uint32_t row = 0; row < rows; ++row) {
            std::copy_n(source.At(x, y + row).data(), rowBytes, region->Row(row).data());
        }
    }
    return region;
}

std::optional<Bitmap> StretchBitmap(const Bitmap& source, PixelSize size) {
    std::optional<Bitmap> stretched = Bitmap::Create(size);
    if (!stretched) {
        return std::nullopt;
    }
    for (std::uint64_t y = 0; y < size.height; ++y) {
        // Multiplying first, in 64 bits, picks the source row at the proportional place: going
        // from 4 rows to 2 reads rows 0 and 2, and from 2 to 4 reads 0, 0, 1, 1.
        const std::uint64_t sourceY = y * source.Height() / size.height;
        for (std::uint64_t x = 0; x < size.width; ++x) {
            std::ranges::copy(source.At(x * source.Width() / size.width, sourceY), stretched->At(x, y).begin());
        }
    }
    return stretched;
}

std::optional<Bitmap> ResampleBitmap(const Bitmap& source, PixelSize size) {
    // stb's set-up time grows with the square of a side, and no JPEG has a longer one.
    constexpr std::uint32_t kMaxSide = 65'535;
    std::optional<Bitmap> result = Bitmap::Create(size);
    if (!result || std::max(source.Width(), source.Height()) > kMaxSide) {
        return std::nullopt;
    }
    // A stride of 0 tells stb that rows are packed. With no alpha channel named, the fourth byte
    // is filtered like a colour and does not weight the others.
    const int resized = stbir_resize_uint8_generic(
        source.Pixels().data(), static_cast<int>(source.Width()), static_cast<int>(source.Height()), 0,
        result->Pixels().data(), static_cast<int>(size.width), static_cast<int>(size.height), 0,
        Bitmap::kBytesPerPixel, STBIR_ALPHA_CHANNEL_NONE, 0, STBIR_EDGE_CLAMP, STBIR_FILTER_CATMULLROM,
        STBIR_COLORSPACE_LINEAR, nullptr);
    return resized != 0 ? std::move(result) : std::nullopt;
}

void FlipRowsVertically(Bitmap& bitmap) {
    // `Height() - 1` can't wrap, as a bitmap is never empty.
    for (std::uint32_t top = 0, bottom = bitmap.Height() - 1; top < bottom; ++top, --bottom) {
        std::ranges::swap_ranges(bitmap.Row(top), bitmap.Row(bottom));
    }
}

}  // namespace orvi
