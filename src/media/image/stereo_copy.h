#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "base/text.h"

namespace orvi {

struct MediaContext;

/// Has the host's converter make a stereo pair of an image, in the working folder, and gives its path. Nothing
/// when the image, the working folder or the converter is missing, when the converter fails or makes no
/// progress for as long as `patience`, or when the pair could not be written.
std::optional<Text> ConvertTo3DMpo(MediaContext& context, TextView source, std::int32_t depth,
                                   std::chrono::milliseconds patience = std::chrono::minutes(1));

}  // namespace orvi
