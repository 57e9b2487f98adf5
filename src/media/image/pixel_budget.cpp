#include "media/image/pixel_budget.h"

#include <algorithm>

#include "base/saturating.h"
#include "media/image/image_file.h"

namespace orvi {
namespace {

constexpr double kPixelBudget = 3'000'000;
constexpr float kToleratedExcess = 1.2F;
constexpr double kWholeFactorsFrom = 1.8;

std::uint32_t Side(double length) {
    return std::max(Truncate<std::uint32_t>(length), 1U);
}

}  // namespace

// The ratio of the areas divides each side, so a large image ends up well below the budget. The copies in
// stored projects have these sizes.
PixelSize FitToPixelBudget(PixelSize size) {
    const double excess = static_cast<double>(size.Area()) / kPixelBudget;
    if (excess <= kToleratedExcess) {
        return size;
    }
    if (excess < kWholeFactorsFrom) {
        const auto height = static_cast<float>(size.height / excess);
        return {Side(static_cast<float>(size.width) / static_cast<float>(size.height) * height), Side(height)};
    }
    const auto factor = static_cast<double>(Truncate(excess + 0.2));
    return {Side(size.width / factor), Side(size.height / factor)};
}

std::optional<Bitmap> LoadWithinBudget(TextView path) {
    std::optional<Bitmap> image = LoadImageFile(path);
    if (!image) {
        return std::nullopt;
    }
    const PixelSize size = FitToPixelBudget(image->Size());
    return size == image->Size() ? std::move(image) : ResampleBitmap(*image, size);
}

}  // namespace orvi
