// From the media source table to the project's library.
#pragma once

#include "media/media_context.h"

namespace orvi {

/// For a new project: every medium and extra entry that the host added becomes an object with a new ID.
void BuildLibraryFromMediaSources(MediaContext& context);

/// For a convert, once the file objects are freed: every checked medium becomes an object under its old ID.
/// The sub-folder objects stay as they were read.
void FillLibraryFromMediaSources(MediaContext& context);

}  // namespace orvi
