// Images in memory, in the form that the engine and the image modules take.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "base/bytes.h"

namespace orvi {

struct PixelSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;

    std::uint64_t Area() const { return std::uint64_t{width} * height; }

    friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

/// No larger image is ever allocated. It also keeps every side and stride within a signed 32-bit number.
inline constexpr std::uint64_t kMaxPixels = 256'000'000;

/// Rows from the top down, without padding; each pixel is the bytes blue, green, red and alpha. Never empty.
class Bitmap {
public:
    static constexpr std::uint32_t kBytesPerPixel = 4;
    enum Channel { Blue, Green, Red, Alpha };

    /// All zero. Nothing for an empty size or one of more than `maxPixels`.
    static std::optional<Bitmap> Create(PixelSize size, std::uint64_t maxPixels = kMaxPixels);

    PixelSize Size() const { return m_size; }
    std::uint32_t Width() const { return m_size.width; }
    std::uint32_t Height() const { return m_size.height; }
    std::uint32_t Stride() const { return m_size.width * kBytesPerPixel; }

    std::span<std::uint8_t> Pixels() { return m_pixels; }
    ByteView Pixels() const { return m_pixels; }

    std::span<std::uint8_t> Row(std::size_t y) { return Pixels().subspan(y * Stride(), Stride()); }
    ByteView Row(std::size_t y) const { return Pixels().subspan(y * Stride(), Stride()); }

    std::span<std::uint8_t> At(std::size_t x, std::size_t y) {
        return Row(y).subspan(x * kBytesPerPixel, kBytesPerPixel);
    }
    ByteView At(std::size_t x, std::size_t y) const {
        return Row(y).subspan(x * kBytesPerPixel, kBytesPerPixel);
    }

private:
    explicit Bitmap(PixelSize size) : m_size(size), m_pixels(size.Area() * kBytesPerPixel) {}

    PixelSize m_size;
    Bytes m_pixels;
};

/// The region at (x, y); what lies outside the source stays zero.
std::optional<Bitmap> CopyBitmapRegion(const Bitmap& source, std::uint32_t x, std::uint32_t y, PixelSize size);

/// Scales by repeating or dropping pixels.
std::optional<Bitmap> StretchBitmap(const Bitmap& source, PixelSize size);

/// Scales by bicubic interpolation. Nothing for a source with a side of more than 65,535 pixels.
std::optional<Bitmap> ResampleBitmap(const Bitmap& source, PixelSize size);

void FlipRowsVertically(Bitmap& bitmap);

}  // namespace orvi
