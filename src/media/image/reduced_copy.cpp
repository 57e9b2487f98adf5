/*
 * Saves an image as a JPEG within the pixel budget and tells the host about the copy.
 */
#include "media/image/reduced_copy.h"

#include "media/image/image_file.h"
#include "media/image/image_names.h"
#include "media/image/pixel_budget.h"
#include "media/media_context.h"
#include "platform/file_system.h"

namespace orvi {

HRESULT CopyImageAsThumbnail(TextView source, TextView target) {
    const std::optional<Bitmap> bitmap = LoadWithinBudget(source);
    // Loading comes first, so an unreadable source makes no folder.
    return bitmap && PrepareImageTarget(target) ? SaveBitmapAsJpeg(*bitmap, target) : E_FAIL;
}

bool ProvideReducedCopy(MediaContext& context, TextView source, TextView copy) {
    // A copy that already exists is announced as well, without opening the source.
    if (!PathExists(copy) && Failed(CopyImageAsThumbnail(source, copy))) {
        return false;
    }
    context.host.SendImageCopied(source, copy);
    return true;
}

}  // namespace orvi
