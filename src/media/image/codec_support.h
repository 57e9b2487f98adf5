// What the codecs share.
#pragma once

#include <cstddef>
#include <span>

#include "base/bytes.h"
#include "media/image/bitmap.h"

namespace orvi {

inline constexpr int kRgbBytesPerPixel = 3;

/// Feeds the read callback of a C library.
struct ByteSource {
    ByteView rest;
    bool overrun = false;  ///< a read found nothing left

    /// The number of bytes copied.
    int Read(void* buffer, int count) noexcept;
};

/// Collects from the write callback of a C library, which no exception may cross.
struct ByteSink {
    Bytes bytes;
    bool failed = false;

    void Write(const void* data, int count) noexcept;
};

/// The pixels as red, green and blue bytes.
Bytes ToRgb(const Bitmap& bitmap);

void StoreOpaque(std::span<std::uint8_t> pixel, std::uint8_t red, std::uint8_t green, std::uint8_t blue);

/// Scales every colour by the fourth byte of its pixel, and makes the pixel opaque.
void FlattenOntoBlack(Bitmap& bitmap);

}  // namespace orvi
