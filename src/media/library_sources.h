// From the project's library to the media source table.
#pragma once

#include <cstdint>

#include "media/media_context.h"

namespace orvi {

/// Appends a record for each video, image and audio object, and an extra entry for each sub-folder.
void BuildMediaSources(MediaContext& context);

/// As `BuildMediaSources`, without the extra entries.
void BuildMediaSourcesForConversion(MediaContext& context);

/// Appends the records of the image objects alone.
void AddImageSources(MediaContext& context);

/// Sets whether a medium is enabled in the library, and with that whether the host is asked about it.
void SetMediaFlagById(MediaContext& context, std::uint32_t id, bool enabled);

}  // namespace orvi
