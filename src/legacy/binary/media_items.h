#pragma once

#include <cstdint>
#include <string_view>

#include "media/media_context.h"

namespace orvi {

inline constexpr std::uint16_t kMediaLibraryTag = 0x6000;

/// Appends a media source for each item of a binary project's library, which is the first chunk of `file`.
void ImportLegacyMediaLibrary(MediaContext& context, std::string_view file);

}  // namespace orvi
