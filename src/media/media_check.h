// Finds out which media of the table are there, and asks the host about the others.
#pragma once

#include "media/media_context.h"

namespace orvi {

/// The check of a load. It reports what it found to the host, and keeps the records of missing files.
void CheckMediaFiles(MediaContext& context);

/// The check of a convert. It drops the records of files that stay missing, then relinks the library's
/// templates.
void CheckMediaFilesForConversion(MediaContext& context);

}  // namespace orvi
