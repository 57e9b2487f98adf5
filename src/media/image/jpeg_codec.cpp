/*
 * Converts between JPEG data in memory and bitmaps with TurboJPEG. Decoding reads the header
 * first, creates a bitmap of that size and then fills it, with an extra step for images stored as
 * printing inks. Encoding lets the library allocate its output and copies that into the caller's
 * bytes.
 */
#include <memory>
#include <utility>

#include <turbojpeg.h>

#include "base/scope_exit.h"
#include "media/image/codec_support.h"
#include "media/image/codecs.h"

namespace orvi {
namespace {

constexpr int kQuality = 75;

// Damaged data only raise a warning, and a small file of countless scans takes minutes to decode.
constexpr int kDecodeFlags = TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS;

using Codec = std::unique_ptr<void, decltype(&tjDestroy)>;

/// The inks are stored inverted, so cyan reads as red, yellow as blue, and black scales them as alpha would.
void InksToColours(Bitmap& bitmap) {
    // Cyan, magenta, yellow and black arrive in the places of blue, green, red and alpha. Magenta
    // already sits in green, so one swap is enough. A cyan of 200 with a black of 128 ends as a
    // red of about 100.
    for (auto pixel = bitmap.Pixels(); !pixel.empty(); pixel = pixel.subspan(Bitmap::kBytesPerPixel)) {
        std::swap(pixel[Bitmap::Blue], pixel[Bitmap::Red]);
    }
    FlattenOntoBlack(bitmap);
}

}  // namespace

std::optional<Bitmap> DecodeJpeg(ByteView data, std::uint64_t maxPixels) {
    const Codec codec(tjInitDecompress(), tjDestroy);
    int width = 0;
    int height = 0;
    int subsampling = 0;
    int colourSpace = 0;
    // Only the header is read here, so the pixel limit can turn an image away before memory for
    // its pixels is taken.
    if (!codec || tjDecompressHeader3(codec.get(), data.data(), data.size(), &width, &height, &subsampling,
                                      &colourSpace) != 0) {
        return std::nullopt;
    }
    const bool hasInks = colourSpace == TJCS_CMYK || colourSpace == TJCS_YCCK;
    std::optional<Bitmap> bitmap =
        Bitmap::Create({static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height)}, maxPixels);
    // A pitch of 0 means rows without gaps. Since warnings stop the decoder, a partly filled
    // bitmap is dropped, not returned.
    if (!bitmap || tjDecompress2(codec.get(), data.data(), data.size(), bitmap->Pixels().data(), width, 0,
                                 height, hasInks ? TJPF_CMYK : TJPF_BGRA, kDecodeFlags) != 0) {
        return std::nullopt;
    }
    if (hasInks) {
        InksToColours(*bitmap);
    }
    return bitmap;
}

std::optional<Bytes> EncodeJpeg(const Bitmap& bitmap) {
    const Codec codec(tjInitCompress(), tjDestroy);
    unsigned char* data = nullptr;
    unsigned long size = 0;
    // Captures the pointer by reference because the library sets it later; the buffer is then
    // freed on failure too.
    const ScopeExit release([&data] { tjFree(data); });
    if (!codec ||
        tjCompress2(codec.get(), bitmap.Pixels().data(), static_cast<int>(bitmap.Width()), 0,
                    static_cast<int>(bitmap.Height()), TJPF_BGRX, &data, &size, TJSAMP_420, kQuality, 0) != 0) {
        return std::nullopt;
    }
    // The copy is made before the guard frees the library's buffer.
    return ToBytes(ViewOf(data, size));
}

}  // namespace orvi
