/*
 * Takes one picture out of a video and saves it as a JPEG in the working folder. The shared media
 * info object is opened on the video, asked for width and aspect ratio, and told to draw straight
 * into a bitmap of the matching size. It is closed again before the file is written. A failure at
 * any stage gives nothing instead of a path.
 */
#include "media/image/reference_frame.h"

#include "base/saturating.h"
#include "base/scope_exit.h"
#include "media/image/image_file.h"
#include "media/image/image_names.h"
#include "media/media_context.h"
#include "orvi/engine/media_info.h"
#include "orvi/engine/user_data.h"

namespace orvi {
namespace {

constexpr std::uint32_t kFirstExactRatioMode = 2;

// The result of the call is ignored, so a property that it does not fill in reads as 0.
std::uint32_t Property(IKelvoMediaInfo& info, MediaProperty property) {
    std::uint32_t value = 0;
    info.GetInfo(property, &value);
    return value;
}

/// The picture's width over its height; 0 when that is not known.
double PictureRatio(IKelvoMediaInfo& info) {
    // From this mode on the exact ratio is tried first. If the interface is absent or its call
    // fails, the whole-number aspect below still serves.
    if (Property(info, MediaProperty::RatioMode) >= kFirstExactRatioMode) {
        double ratio = 0;
        if (const auto exact = Query<IKelvoMediaRatio>(&info); exact && Succeeded(exact->GetRatio(&ratio))) {
            return ratio;
        }
    }
    const double x = Property(info, MediaProperty::AspectX);
    const double y = Property(info, MediaProperty::AspectY);
    return y > 0 ? x / y : 0;
}

std::optional<Bitmap> GrabFrame(IKelvoMediaInfo& info, TextView video, Time position) {
    if (Failed(info.Open(Text(video).c_str(), 0, 0, 0))) {
        return std::nullopt;
    }
    // Placed after the successful open, so each later return closes the object and a failed open
    // does not.
    const ScopeExit close([&info] { info.Close(); });
    const std::uint32_t width = Property(info, MediaProperty::Width);
    const double ratio = PictureRatio(info);
    // The height follows from width and ratio, rounded to the nearest: 853 wide at 16:9 is 479.8,
    // plus 0.5 and cut to 480. An unknown ratio gives a height of 0 and avoids dividing by it.
    std::optional<Bitmap> bitmap =
        Bitmap::Create({width, ratio > 0 ? Truncate<std::uint32_t>(width / ratio + 0.5) : 0});
    if (!bitmap) {
        return std::nullopt;
    }
    // Borrows the bitmap's memory, so the bitmap has to outlive the drawing call.
    const FrameBitmap frame{static_cast<std::int32_t>(bitmap->Width()),
                            static_cast<std::int32_t>(bitmap->Height()),
                            static_cast<std::int32_t>(bitmap->Stride()), bitmap->Pixels().data()};
    // A negative position goes to the other call by address; it is this function's own copy, so
    // the caller's value cannot change.
    const HRESULT drawn = position >= 0 ? info.GetFrameBitmapByName(&frame, position)
                                        : info.GetFrameBitmapByValue(&frame, &position);
    return Succeeded(drawn) ? std::move(bitmap) : std::nullopt;
}

}  // namespace

std::optional<Text> SaveReferenceFrame(MediaContext& context, TextView video, const VideoUserData& userData) {
    const std::optional<Text> folder = WorkingFolder(context.modules);
    IKelvoMediaInfo* info = context.modules.GetMediaInfo().GetMediaInfoObject();
    if (!folder || info == nullptr) {
        return std::nullopt;
    }
    const std::optional<Bitmap> frame = GrabFrame(*info, video, userData.cnsUserContentPos);
    const Text path = TimeStampedPath(*folder, {}, u".jpeg");
    if (!frame || Failed(SaveBitmapAsJpeg(*frame, path))) {
        return std::nullopt;
    }
    return path;
}

}  // namespace orvi
