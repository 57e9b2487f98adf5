/*
 * Decodes the first frame of a GIF, and encodes a bitmap as a GIF of one frame, through giflib.
 * Decoding seeks the first image record, noting the transparent colour on the way, then sizes the
 * canvas and draws the frame line by line. Encoding computes each pixel's index in a fixed palette
 * instead of searching for it, so `HalftonePalette` and `HalftoneIndex` must agree on the order of
 * the colours.
 */
#include <array>
#include <limits>
#include <memory>
#include <vector>

#include <gif_lib.h>

#include "media/image/codec_support.h"
#include "media/image/codecs.h"

namespace orvi {
namespace {

constexpr int kPaletteBits = 8;
constexpr int kPaletteSize = 1 << kPaletteBits;
constexpr std::uint32_t kMaxSide = std::numeric_limits<std::uint16_t>::max();

// The halftone palette: six levels of each primary.
constexpr int kLevels = 6;
constexpr int kLevelStep = 255 / (kLevels - 1);

using GifFile = std::unique_ptr<GifFileType, void (*)(GifFileType*)>;

int ReadBytes(GifFileType* gif, GifByteType* buffer, int count) {
    return static_cast<ByteSource*>(gif->UserData)->Read(buffer, count);
}

int WriteBytes(GifFileType* gif, const GifByteType* data, int count) {
    static_cast<ByteSink*>(gif->UserData)->Write(data, count);
    // The full count goes back even when the sink has failed, so giflib carries on; `EncodeGif`
    // checks `failed` afterwards.
    return count;
}

bool ReadExtension(GifFileType& gif, GraphicsControlBlock& control) {
    int code = 0;
    GifByteType* block = nullptr;  // begins with its length
    if (DGifGetExtension(&gif, &code, &block) != GIF_OK) {
        return false;
    }
    // The first byte is the length, and the data follow it. A later control block before the frame
    // replaces what an earlier one set.
    if (code == GRAPHICS_EXT_FUNC_CODE && block != nullptr) {
        DGifExtensionToGCB(block[0], block + 1, &control);
    }
    // The remaining sub-blocks must be read until giflib sets `block` to null, or the next record
    // would be looked for in the middle of this one.
    while (block != nullptr) {
        if (DGifGetExtensionNext(&gif, &block) != GIF_OK) {
            return false;
        }
    }
    return true;
}

bool SeekFirstFrame(GifFileType& gif, GraphicsControlBlock& control) {
    GifRecordType record = UNDEFINED_RECORD_TYPE;
    while (DGifGetRecordType(&gif, &record) == GIF_OK) {
        if (record == IMAGE_DESC_RECORD_TYPE) {
            return DGifGetImageDesc(&gif) == GIF_OK;
        }
        // The trailer record also ends the search, so a file without an image gives false.
        if (record != EXTENSION_RECORD_TYPE || !ReadExtension(gif, control)) {
            break;
        }
    }
    return false;
}

std::vector<int> RowsInFileOrder(const GifImageDesc& frame) {
    struct Pass {
        int first;
        int step;
    };
    static constexpr Pass kPlain[] = {{0, 1}};
    // Interlaced rows come in four passes: a height of 10 is stored as 0, 8, 4, 2, 6, 1, 3, 5, 7,
    // 9.
    static constexpr Pass kInterlaced[] = {{0, 8}, {4, 8}, {2, 4}, {1, 2}};
    std::vector<int> rows;
    for (const Pass& pass : frame.Interlace ? std::span<const Pass>(kInterlaced) : kPlain) {
        for (int row = pass.first; row < frame.Height; row += pass.step) {
            rows.push_back(row);
        }
    }
    return rows;
}

bool DrawFrame(GifFileType& gif, int transparent, Bitmap& bitmap) {
    const GifImageDesc& frame = gif.Image;
    const ColorMapObject* palette = frame.ColorMap != nullptr ? frame.ColorMap : gif.SColorMap;
    if (palette == nullptr || frame.Width <= 0 || frame.Height <= 0) {
        return false;
    }
    Bytes line(static_cast<std::size_t>(frame.Width));
    for (const int row : RowsInFileOrder(frame)) {
        if (DGifGetLine(&gif, line.data(), frame.Width) != GIF_OK) {
            return false;
        }
        const auto y = static_cast<std::size_t>(frame.Top) + static_cast<std::size_t>(row);
        auto x = static_cast<std::size_t>(frame.Left);
        for (const int index : line) {
            // Skipped pixels keep their zero alpha and turn black when the bitmap is flattened.
            // The second test keeps an index from reading past the end of a short palette.
            if (index != transparent && index < palette->ColorCount) {
                const GifColorType& colour = palette->Colors[index];
                StoreOpaque(bitmap.At(x, y), colour.Red, colour.Green, colour.Blue);
            }
            ++x;
        }
    }
    return true;
}

constexpr std::array<GifColorType, kPaletteSize> HalftonePalette() {
    const auto level = [](std::size_t digit) { return static_cast<GifByteType>(digit % kLevels * kLevelStep); };
    std::array<GifColorType, kPaletteSize> colours{};
    // The 216 colours count in base 6 with blue as the lowest digit, and the other 40 entries stay
    // black. Index 157 has the digits 4, 2, 1: red 204, green 102, blue 51.
    for (std::size_t index = 0; index < std::size_t{kLevels} * kLevels * kLevels; ++index) {
        colours[index] = {level(index / kLevels / kLevels), level(index / kLevels), level(index)};
    }
    return colours;
}

GifPixelType HalftoneIndex(ByteView pixel) {
    const auto level = [pixel](Bitmap::Channel channel) {
        // Adding half a step rounds to the nearest level: red 200, green 100 and blue 30 become 4,
        // 2 and 1, so the index is (4 * 6 + 2) * 6 + 1 = 157.
        return (pixel[channel] + kLevelStep / 2) / kLevelStep;
    };
    return static_cast<GifPixelType>((level(Bitmap::Red) * kLevels + level(Bitmap::Green)) * kLevels +
                                     level(Bitmap::Blue));
}

bool WriteGif(const Bitmap& bitmap, ByteSink& sink) {
    const auto width = static_cast<int>(bitmap.Width());
    const auto height = static_cast<int>(bitmap.Height());
    std::array colours = HalftonePalette();
    const ColorMapObject palette{kPaletteSize, kPaletteBits, false, colours.data()};

    // Closing the handle writes the end of the file into the sink, so the output is complete only
    // once this function has returned.
    const GifFile gif(EGifOpen(&sink, WriteBytes, nullptr),
                      [](GifFileType* file) { EGifCloseFile(file, nullptr); });
    if (!gif || EGifPutScreenDesc(gif.get(), width, height, kPaletteBits, 0, &palette) != GIF_OK ||
        EGifPutImageDesc(gif.get(), 0, 0, width, height, false, nullptr) != GIF_OK) {
        return false;
    }
    Bytes line(bitmap.Width());
    for (std::uint32_t y = 0; y < bitmap.Height(); ++y) {
        for (std::uint32_t x = 0; x < bitmap.Width(); ++x) {
            line[x] = HalftoneIndex(bitmap.At(x, y));
        }
        if (EGifPutLine(gif.get(), line.data(), width) != GIF_OK) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<Bitmap> DecodeGif(ByteView data, std::uint64_t maxPixels) {
    ByteSource source{data};
    int error = 0;
    const GifFile gif(DGifOpen(&source, ReadBytes, &error),
                      [](GifFileType* file) { DGifCloseFile(file, nullptr); });
    // This value matches no index, so nothing counts as transparent unless a control block says
    // so.
    GraphicsControlBlock control{.TransparentColor = NO_TRANSPARENT_COLOR};
    if (!gif || !SeekFirstFrame(*gif, control)) {
        return std::nullopt;
    }
    // The canvas grows where the frame reaches beyond it.
    const PixelSize size{
        static_cast<std::uint32_t>(std::max(gif->SWidth, gif->Image.Left + gif->Image.Width)),
        static_cast<std::uint32_t>(std::max(gif->SHeight, gif->Image.Top + gif->Image.Height))};
    // With a canvas 100 wide and a frame 50 wide at 80, the width is 130, which keeps `DrawFrame`
    // inside the bitmap.
    std::optional<Bitmap> bitmap = Bitmap::Create(size, maxPixels);
    if (!bitmap || !DrawFrame(*gif, control.TransparentColor, *bitmap)) {
        return std::nullopt;
    }
    FlattenOntoBlack(*bitmap);
    return bitmap;
}

std::optional<Bytes> EncodeGif(const Bitmap& bitmap) {
    ByteSink sink;
    // GIF stores its sides in 16 bits. The sink is checked last because closing the file still
    // writes to it.
    if (std::max(bitmap.Width(), bitmap.Height()) > kMaxSide || !WriteGif(bitmap, sink) || sink.failed) {
        return std::nullopt;
    }
    return std::move(sink.bytes);
}

}  // namespace orvi
