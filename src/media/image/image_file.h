// Reading and writing image files.
#pragma once

#include <cstdint>
#include <optional>

#include "base/bytes.h"
#include "base/text.h"
#include "media/image/bitmap.h"
#include "orvi/types.h"

namespace orvi {

enum class ImageFormat : std::int32_t {
    Gif = 2,
    Bmp = 6,
    Jpeg = 10,
    Png = 75,
};

/// The content tells the format. Nothing for another format, damaged data, or an image that is too large.
std::optional<Bitmap> DecodeImage(ByteView data, std::uint64_t maxPixels = kMaxPixels);
std::optional<Bitmap> LoadImageFile(TextView path);

/// E_FAIL when nothing was written; the file is whole or not there.
HRESULT SaveBitmapAsImage(const Bitmap& bitmap, TextView path, ImageFormat format);
HRESULT SaveBitmapAsJpeg(const Bitmap& bitmap, TextView path);

}  // namespace orvi
