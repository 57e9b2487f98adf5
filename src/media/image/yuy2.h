// Between bitmaps and YUY2, by ITU-R BT.601 in studio range. A pair of pixels is the bytes Y0, U, Y1, V.
#pragma once

#include <optional>

#include "base/bytes.h"
#include "media/image/bitmap.h"

namespace orvi {

inline constexpr std::uint32_t kYuy2BytesPerPixel = 2;

/// Rows without padding. An odd last column is left out.
Bytes RgbToYuy2(const Bitmap& bitmap);

/// Nothing unless the width is even and the bytes are those of an image of that size.
std::optional<Bitmap> Yuy2ToRgb(ByteView yuy2, PixelSize size);

}  // namespace orvi
