#pragma once

#include <optional>

#include "base/bytes.h"
#include "base/text.h"
#include "media/media_context.h"

namespace orvi {

/// Looks for the missing files of a slide show in `folder` and in the search folders, and gives the new script.
/// Nothing when the old one stays: no file is missing, or the slide client is absent or gives none back.
std::optional<Bytes> RelinkSlideShowMedia(MediaContext& context, ByteView script, TextView folder);

}  // namespace orvi
