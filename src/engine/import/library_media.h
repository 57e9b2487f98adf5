#pragma once

#include <cstdint>

#include "media/media_context.h"
#include "orvi/engine/clip_info.h"

namespace orvi {

/// In place of the id of a library object.
inline constexpr std::int32_t kNoLibraryObject = -1;

/// The id of the library object for the medium of a video or an audio record. One that the library lacks is
/// added, but not enabled, so each further clip of that file gets an object of its own. `kNoLibraryObject` for
/// a medium whose kind cannot be told.
std::int32_t ResolveLibraryMedia(MediaContext& context, const ENGINE_CLIP_INFO& info);

}  // namespace orvi
