// Working copies of large still images, at paths that the project names.
#pragma once

#include "base/text.h"
#include "orvi/types.h"

namespace orvi {

struct MediaContext;

/// Writes the source as a JPEG within the pixel budget. E_FAIL when nothing was written; a target that exists,
/// or is not named like an image, is never written.
HRESULT CopyImageAsThumbnail(TextView source, TextView target);

/// Makes the copy unless it exists, and announces it to the host. False, and no notice, without a copy.
bool ProvideReducedCopy(MediaContext& context, TextView source, TextView copy);

}  // namespace orvi
