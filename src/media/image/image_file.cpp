/*
 * Turns image bytes into bitmaps and bitmaps into image files through one table that ties a format
 * and its leading bytes to a decoder and an encoder. Decoding goes by the content, whatever the
 * file is called, while encoding goes by the format that the caller names. Files are read and
 * written whole, so the codecs work on memory alone.
 */
#include "media/image/image_file.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "media/image/codecs.h"
#include "platform/file_system.h"
#include "platform/output_file.h"

namespace orvi {
namespace {

struct Codec {
    ImageFormat format;
    // Made from a literal that ends at its first NUL, so a signature with a zero byte inside would
    // need an explicit length.
    std::string_view signature;
    std::optional<Bitmap> (*decode)(ByteView data, std::uint64_t maxPixels);
    std::optional<Bytes> (*encode)(const Bitmap& bitmap);
};

constexpr Codec kCodecs[] = {
    {ImageFormat::Jpeg, "\xFF\xD8\xFF", DecodeJpeg, EncodeJpeg},
    {ImageFormat::Png, "\x89PNG", DecodePng, EncodePng},
    {ImageFormat::Gif, "GIF8", DecodeGif, EncodeGif},
    {ImageFormat::Bmp, "BM", DecodeBmp, EncodeBmp},
};

}  // namespace

std::optional<Bitmap> DecodeImage(ByteView data, std::uint64_t maxPixels) {
    const std::string_view content(reinterpret_cast<const char*>(data.data()), data.size());
    for (const Codec& codec : kCodecs) {
        // Empty data, or data shorter than a signature, simply matches no row and ends as nothing.
        if (content.starts_with(codec.signature)) {
            return codec.decode(data, maxPixels);
        }
    }
    return std::nullopt;
}

std::optional<Bitmap> LoadImageFile(TextView path) {
    const std::optional<std::string> content = ReadWholeFile(path);
    return content ? DecodeImage(ViewOf(content->data(), content->size())) : std::nullopt;
}

HRESULT SaveBitmapAsImage(const Bitmap& bitmap, TextView path, ImageFormat format) {
    const Codec* codec = std::ranges::find(kCodecs, format, &Codec::format);
    if (codec == std::end(kCodecs)) {
        return E_FAIL;
    }
    // Encoding ends before the path is touched, so a bitmap that cannot be encoded leaves no file
    // behind.
    const std::optional<Bytes> data = codec->encode(bitmap);
    return data && WriteWholeFile(path, *data) ? S_OK : E_FAIL;
}

HRESULT SaveBitmapAsJpeg(const Bitmap& bitmap, TextView path) {
    return SaveBitmapAsImage(bitmap, path, ImageFormat::Jpeg);
}

}  // namespace orvi
