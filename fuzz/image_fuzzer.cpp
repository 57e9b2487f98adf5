// Any bytes as an image file: decoding must fail cleanly or give a bitmap that every encoder takes.
#include <cstdlib>

#include "media/image/codecs.h"
#include "media/image/image_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvi;
    constexpr std::uint64_t kPixelLimit = 60'000;  // keeps a run quick, and each side within every format

    if (const std::optional<Bitmap> bitmap = DecodeImage(ViewOf(data, size), kPixelLimit)) {
        const PixelSize half{(bitmap->Width() + 1) / 2, (bitmap->Height() + 1) / 2};
        const std::optional<Bitmap> reduced = ResampleBitmap(*bitmap, half);
        if (!reduced || !EncodeJpeg(*reduced) || !EncodePng(*reduced) || !EncodeGif(*reduced) ||
            !EncodeBmp(*reduced)) {
            std::abort();
        }
    }
    return 0;
}
