// libpng's "simplified" interface keeps its long jumps and its messages to itself.
#include <png.h>

#include "base/scope_exit.h"
#include "media/image/codec_support.h"
#include "media/image/codecs.h"

namespace orvi {

std::optional<Bitmap> DecodePng(ByteView data, std::uint64_t maxPixels) {
    png_image image{.version = PNG_IMAGE_VERSION};
    // Reading keeps its state inside the image structure, so a return between the two read calls,
    // as for too large an image, has to free it.
    const ScopeExit release([&image] { png_image_free(&image); });
    if (png_image_begin_read_from_memory(&image, data.data(), data.size()) == 0) {
        return std::nullopt;
    }
    // Set between the two calls: the first one stores the file's own format here, and the second
    // converts to whatever it finds.
    image.format = PNG_FORMAT_BGRA;
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;  // or deep images would be taken for linear light, and brightened
    std::optional<Bitmap> bitmap = Bitmap::Create({image.width, image.height}, maxPixels);
    if (!bitmap || png_image_finish_read(&image, nullptr, bitmap->Pixels().data(), 0, nullptr) == 0) {
        return std::nullopt;
    }
    FlattenOntoBlack(*bitmap);
    return bitmap;
}

std::optional<Bytes> EncodePng(const Bitmap& bitmap) {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = bitmap.Width(),
                    .height = bitmap.Height(),
                    .format = PNG_FORMAT_RGB};
    // Drops the fourth byte, so the file has three bytes per pixel and no alpha.
    const Bytes rgb = ToRgb(bitmap);
    // An upper bound for the compressed size. The write replaces it with the real length, to which
    // the buffer is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    Bytes data(size);
    if (png_image_write_to_memory(&image, data.data(), &size, 0, rgb.data(), 0, nullptr) == 0) {
        return std::nullopt;
    }
    data.resize(size);
    return data;
}

}  // namespace orvi
