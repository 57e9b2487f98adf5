#pragma once

#include <cstdint>
#include <optional>

#include "base/text.h"

namespace orvi {

struct MediaContext;

/// Has the host's converter make a stereo pair of an image, in the working folder, and gives its path. Nothing
/// when the image, the working folder or the converter is missing, or the pair could not be written.
std::optional<Text> ConvertTo3DMpo(MediaContext& context, TextView source, std::int32_t depth);

}  // namespace orvi
