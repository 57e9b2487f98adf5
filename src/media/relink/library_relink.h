// The library's files when a project is packed or has moved.
#pragma once

#include "media/media_context.h"

namespace orvi {

/// Hands every file of the library to the host, if it asks for that.
void HandOverLibraryFiles(MediaContext& context);

/// Packed: the host names each file anew, or drops it from the library. Otherwise each moves to the base
/// folder.
void RelinkLibraryMedia(MediaContext& context);

}  // namespace orvi
