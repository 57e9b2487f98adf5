// Reads a medium's properties through the engine's media-information object.
#pragma once

#include "base/text.h"
#include "media/media_context.h"
#include "media/media_source.h"

namespace orvi {

/// Gives `source` the path and the properties of a file; `path` may be its own. When the file cannot be read
/// the result is false and `source` keeps both.
bool ProbeMediaFile(MediaContext& context, TextView path, ORVI_MEDIA_SOURCE& source);

/// Probes only when a sub-type that its kind needs is unknown. True when its properties hold afterwards.
bool ProbeIfIncomplete(MediaContext& context, ORVI_MEDIA_SOURCE& source);

}  // namespace orvi
