/*
 * Makes a side-by-side stereo pair of a still image with the host's COM objects. The coder decodes
 * the source, the converter works on it in the background while its progress is polled, and its
 * two views are joined into one bitmap of double width. The coder then writes that bitmap to a
 * time-stamped path in the working folder. The decoded image has to stay alive for as long as the
 * converter does.
 */
#include "media/image/stereo_copy.h"

#include <algorithm>

#include "media/image/bitmap.h"
#include "media/image/image_names.h"
#include "media/media_context.h"
#include "orvi/modules/image_coder.h"
#include "orvi/modules/stereo_converter.h"
#include "platform/clock.h"
#include "platform/file_system.h"

namespace orvi {
namespace {

constexpr std::chrono::milliseconds kPollInterval{100};
constexpr std::int32_t kDone = 100;

std::optional<Bitmap> DecodeImageViaCom(ClassFactories& classes, TextView path) {
    const auto coder = classes.Create<IImageCoder>(IImageCoder::kClassId);
    if (!coder) {
        return std::nullopt;
    }
    // The options interface is optional: without it, or if the setting is refused, decoding goes
    // on with the coder's defaults. It is set before the image is opened.
    if (const auto options = Query<IImageCoderOptions>(coder.Get())) {
        const std::uint32_t on = 1;
        options->SetOption(IImageCoderOptions::kOptionDecodeMode, &on);
    }
    PixelSize size;
    if (Failed(coder->Open(Text(path).c_str())) || Failed(coder->GetHeight(&size.height)) ||
        Failed(coder->GetWidth(&size.width))) {
        return std::nullopt;
    }
    std::optional<Bitmap> bitmap = Bitmap::Create(size);
    if (!bitmap || Failed(coder->Decode(bitmap->Pixels().data(), size.width, size.height, bitmap->Stride()))) {
        return std::nullopt;
    }
    return bitmap;
}

// The description only points at the pixels, so the bitmap must outlive it and whoever was given
// it.
StereoImage Describe(Bitmap& bitmap) {
    return {.dwWidth = bitmap.Width(),
            .dwHeight = bitmap.Height(),
            .dwStride = bitmap.Stride(),
            .pPixels = bitmap.Pixels().data()};
}

// Patience limits the time without progress, not the whole conversion. With 300 ms, a poll that
// shows progress is followed by two more, and the wait ends 300 ms after it if nothing moves. A
// patience of 0 gives up without asking once.
bool WaitUntilDone(IStereoConverter& converter, std::chrono::milliseconds patience) {
    std::int32_t furthest = 0;
    for (std::chrono::milliseconds stalled{0}; stalled < patience; stalled += kPollInterval) {
        std::int32_t percent = 0;
        if (Failed(converter.GetProgress(&percent))) {
            return false;
        }
        if (percent >= kDone) {
            return true;
        }
        // Only a new highest value counts, so a percentage that falls and climbs back does not
        // extend the wait.
        if (percent > furthest) {
            furthest = percent;
            // The loop then adds one interval, which accounts for the sleep that follows.
            stalled = {};
        }
        Sleep(kPollInterval);
    }
    return false;
}

/// The converter's two views of `image`: each left row followed by the right one.
std::optional<Bitmap> ReadSideBySide(IStereoConverter& converter, const Bitmap& image) {
    std::optional<Bitmap> pair = Bitmap::Create({2 * image.Width(), image.Height()});
    if (!pair) {
        return std::nullopt;
    }
    // Copies of the image serve as output buffers, because they already have the size and stride
    // that each view needs.
    Bitmap left = image;
    Bitmap right = image;
    StereoImage leftView = Describe(left);
    StereoImage rightView = Describe(right);
    if (Failed(converter.GetOutput(&leftView, &rightView))) {
        return std::nullopt;
    }
    for (std::uint32_t y = 0; y < image.Height(); ++y) {
        // The inner copy returns the place where the left row ended, and the right row goes on
        // from there. For an image 640 wide, the left view fills pixels 0 to 639 and the right one
        // 640 to 1279.
        std::ranges::copy(right.Row(y), std::ranges::copy(left.Row(y), pair->Row(y).begin()).out);
    }
    return pair;
}

std::optional<Bitmap> MakeStereoPair(ClassFactories& classes, TextView source, std::int32_t depth,
                                     std::chrono::milliseconds patience) {
    // Declared first: a converter that was given up on may read the pixels until it is released.
    std::optional<Bitmap> image;
    const auto converter = classes.Create<IStereoConverter>(IStereoConverter::kClassId);
    if (!converter) {
        return std::nullopt;
    }
    converter->SetScale(1);
    image = DecodeImageViaCom(classes, source);
    if (!image) {
        return std::nullopt;
    }
    const StereoImage input = Describe(*image);
    converter->Reset();
    // The order matters: input and depth are in place before the start, and the output is read
    // only after the wait has seen the converter finish.
    if (Failed(converter->SetInput(&input)) || Failed(converter->SetDepth(depth)) ||
        Failed(converter->Start()) || !WaitUntilDone(*converter, patience)) {
        return std::nullopt;
    }
    return ReadSideBySide(*converter, *image);
}

bool WriteStereoPair(ClassFactories& classes, const Bitmap& pair, const Text& path) {
    const auto coder = classes.Create<IImageCoder>(IImageCoder::kClassId);
    if (coder && Succeeded(coder->WriteStereoPair(path.c_str(), pair.Pixels().data(), pair.Width(),
                                                  pair.Height(), pair.Stride()))) {
        // The coder's success is not enough on its own; the file must be there as well.
        return IsFile(path);
    }
    // Clears away what a failed write may have left. The path was free when it was chosen, so no
    // earlier file is meant.
    RemoveFile(path);
    return false;
}

}  // namespace

std::optional<Text> ConvertTo3DMpo(MediaContext& context, TextView source, std::int32_t depth,
                                   std::chrono::milliseconds patience) {
    const std::optional<Text> folder = WorkingFolder(context.modules);
    // Checked before any COM object is created, so a missing folder or source costs no conversion.
    if (!folder || !IsFile(source)) {
        return std::nullopt;
    }
    ClassFactories& classes = context.modules.Classes();
    const std::optional<Bitmap> pair = MakeStereoPair(classes, source, depth, patience);
    const Text path = TimeStampedPath(*folder, u"_3D", u".mpo");
    if (!pair || !WriteStereoPair(classes, *pair, path)) {
        return std::nullopt;
    }
    return path;
}

}  // namespace orvi
