// Prepared images are kept to about three million pixels.
#pragma once

#include <optional>

#include "base/text.h"
#include "media/image/bitmap.h"

namespace orvi {

/// Leaves a size alone that is at most a fifth above the budget. No side becomes 0.
PixelSize FitToPixelBudget(PixelSize size);

/// The image of a file, reduced to that size.
std::optional<Bitmap> LoadWithinBudget(TextView path);

}  // namespace orvi
