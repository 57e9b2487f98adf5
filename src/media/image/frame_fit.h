#pragma once

#include <optional>

#include "media/image/bitmap.h"

namespace orvi {

class ClassFactories;

struct ImageFitOptions {
    enum class Mode {
        Stretch,
        OwnAspect,  ///< the frame takes the image's shape
        Crop,       ///< keeps the middle
        Filtered,   ///< stretches what the host's frame filter makes of the image
    };

    Mode mode = Mode::Stretch;
    bool widescreen = true;  ///< 16:9, or else 4:3
};

/// Gives an image the aspect of the frame. Nothing when the result would be too large.
std::optional<Bitmap> FitBitmapToFrame(ClassFactories& classes, const Bitmap& bitmap,
                                       const ImageFitOptions& fit);

}  // namespace orvi
