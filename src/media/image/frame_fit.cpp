/*
 * Brings an image to the aspect of the frame by cutting or stretching. It works out two sizes of
 * that aspect, one keeping the image's width and one its height; a crop takes the one that fits
 * inside the image, the other modes the one that covers it. The filter only prepares pixels for
 * the stretch, which falls back on the plain image when filtering gives nothing.
 */
#include "media/image/frame_fit.h"

#include <algorithm>

#include "base/geometry.h"
#include "media/image/yuy2.h"
#include "orvi/modules/frame_filter.h"
#include "platform/classes.h"

namespace orvi {
namespace {

using Mode = ImageFitOptions::Mode;

AspectRatio FrameAspect(const Bitmap& bitmap, const ImageFitOptions& fit) {
    if (fit.mode == Mode::OwnAspect) {
        return {bitmap.Width(), bitmap.Height()};
    }
    return fit.widescreen ? AspectRatio{16, 9} : AspectRatio{4, 3};
}

std::uint32_t Scaled(std::uint64_t side, std::uint32_t numerator, std::uint32_t denominator) {
    // A thin image must not end up with an empty side: a width of 1 at 16:9 gives 1 * 9 / 16 = 0,
    // which is raised to 1.
    return std::max(static_cast<std::uint32_t>(side * numerator / denominator), 1U);
}

/// Nothing when the filter is missing or fails.
std::optional<Bitmap> Filtered(ClassFactories& classes, const Bitmap& bitmap, AspectRatio aspect) {
    const auto filter = classes.Create<IFrameFilter>(IFrameFilter::kClassId);
    // YUY2 shares colour between two neighbouring pixels, so the width is cut to an even number; a
    // width of 1 leaves nothing to filter.
    const PixelSize size{bitmap.Width() / 2 * 2, bitmap.Height()};
    if (!filter || size.width == 0) {
        return std::nullopt;
    }
    const Bytes input = RgbToYuy2(bitmap);
    Bytes output(input.size());
    const FrameFilterFormat format{.dwWidth = size.width,
                                   .dwHeight = size.height,
                                   .dwStride = size.width * kYuy2BytesPerPixel,
                                   .dwAspectX = aspect.x,
                                   .dwAspectY = aspect.y,
                                   .pInput = input.data(),
                                   .pOutput = output.data()};
    std::uint32_t replySize = 0;
    if (Failed(filter->Execute(IFrameFilter::kCommandFilter, &format, sizeof format, nullptr, 0, &replySize))) {
        return std::nullopt;
    }
    return Yuy2ToRgb(output, size);
}

}  // namespace

std::optional<Bitmap> FitBitmapToFrame(ClassFactories& classes, const Bitmap& bitmap,
                                       const ImageFitOptions& fit) {
    const AspectRatio aspect = FrameAspect(bitmap, fit);
    const auto [width, height] = bitmap.Size();
    // For 1920 x 1080 in a 4:3 frame, 4,320 <= 5,760 means too wide: a crop keeps 1440 x 1080 from
    // x = 240, and a stretch gives 1920 x 1440. With `OwnAspect` the two products are equal and
    // the size stays the same.
    const bool tooWide = std::uint64_t{height} * aspect.x <= std::uint64_t{width} * aspect.y;
    const PixelSize keepingWidth{width, Scaled(width, aspect.y, aspect.x)};
    const PixelSize keepingHeight{Scaled(height, aspect.x, aspect.y), height};

    if (fit.mode == Mode::Crop) {
        const PixelSize kept = tooWide ? keepingHeight : keepingWidth;
        return CopyBitmapRegion(bitmap, (width - kept.width) / 2, (height - kept.height) / 2, kept);
    }
    const std::optional<Bitmap> filtered =
        fit.mode == Mode::Filtered ? Filtered(classes, bitmap, aspect) : std::nullopt;
    return StretchBitmap(filtered ? *filtered : bitmap, tooWide ? keepingWidth : keepingHeight);
}

}  // namespace orvi
