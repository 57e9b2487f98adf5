// The four file formats, each on its library.
//
// A decoder gives an opaque bitmap, with transparent parts on black. It gives nothing for damaged or truncated
// data, and refuses more than `maxPixels` before it allocates them. An encoder ignores alpha.
#pragma once

#include <optional>

#include "base/bytes.h"
#include "media/image/bitmap.h"

namespace orvi {

std::optional<Bitmap> DecodeJpeg(ByteView data, std::uint64_t maxPixels);
std::optional<Bitmap> DecodePng(ByteView data, std::uint64_t maxPixels);
std::optional<Bitmap> DecodeGif(ByteView data, std::uint64_t maxPixels);
std::optional<Bitmap> DecodeBmp(ByteView data, std::uint64_t maxPixels);

std::optional<Bytes> EncodeJpeg(const Bitmap& bitmap);
std::optional<Bytes> EncodePng(const Bitmap& bitmap);
std::optional<Bytes> EncodeGif(const Bitmap& bitmap);
std::optional<Bytes> EncodeBmp(const Bitmap& bitmap);

}  // namespace orvi
