#pragma once

#include <optional>

#include "base/text.h"

namespace orvi {

struct MediaContext;
struct VideoUserData;

/// Saves the frame of a video at the user-content position of `userData` as a JPEG in the working folder, and
/// gives its path. Nothing when the frame could not be had or written.
std::optional<Text> SaveReferenceFrame(MediaContext& context, TextView video, const VideoUserData& userData);

}  // namespace orvi
