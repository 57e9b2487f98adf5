// Running a still image through the host's correction modules.
#pragma once

#include <cstdint>
#include <optional>

#include "base/text.h"
#include "media/image/bitmap.h"
#include "media/image/frame_fit.h"

namespace orvi {

class SiblingModules;

struct ImageEnhanceOptions {
    bool autoFix = false;
    std::optional<ImageFitOptions> fit;
    bool enhancement = false;
    bool preview = false;            ///< runs the enhancer even when `enhancement` is off
    bool alternateMode = false;      ///< puts the enhancer in its mode 2
    std::uint32_t strength = 0;      ///< the enhancer's level, from 0 to 255
    std::uint32_t refocusLevel = 0;  ///< 0 is off

    bool Any() const { return autoFix || fit || enhancement || preview || refocusLevel != 0; }
};

/// The image of a file within the pixel budget, after the steps whose modules are there.
std::optional<Bitmap> LoadEnhancedImage(SiblingModules& modules, TextView path,
                                        const ImageEnhanceOptions& options);

/// Saves that image as a JPEG in `folder` and gives its path: a time stamp and `suffix`, or the one name that
/// all previews share. Nothing when no step is asked for or nothing was written.
std::optional<Text> MakeEnhancedImage(SiblingModules& modules, TextView path,
                                      const ImageEnhanceOptions& options, TextView folder, TextView suffix);

}  // namespace orvi
