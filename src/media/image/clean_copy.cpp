/*
 * Turns the corrections stored for a clip into options for the image modules and has the corrected
 * copy written to the working folder. Whether there is anything to do is judged on the converted
 * options, so a strength or an unrelated flag bit alone makes no copy.
 */
#include "media/image/clean_copy.h"

#include "base/saturating.h"
#include "media/image/enhanced_image.h"
#include "media/image/image_names.h"
#include "media/media_context.h"

namespace orvi {
namespace {

constexpr std::uint32_t kEnhanceModeOn = 1;
constexpr std::uint32_t kEnhanceModePreview = 2;
constexpr std::uint32_t kAutoFixStillImage = 2;
constexpr float kFullStrength = 255;

}  // namespace

bool ImageCorrections::Any() const {
    return ToEnhanceOptions().Any();
}

ImageEnhanceOptions ImageCorrections::ToEnhanceOptions() const {
    // A flag of 3 contains the bit of value 2 and turns this on; a flag of 1 does not. Mode 2 sets
    // both `enhancement` and `preview`.
    return {.autoFix = (autoFixFlag & kAutoFixStillImage) != 0,
            .enhancement = enhanceMode == kEnhanceModeOn || enhanceMode == kEnhanceModePreview,
            .preview = enhanceMode == kEnhanceModePreview,
            .strength = Truncate<std::uint32_t>(strength * kFullStrength),
            .refocusLevel = focusLevel};
}

std::optional<Text> MakeCleanCopy(MediaContext& context, TextView source, const ImageCorrections& corrections) {
    const std::optional<Text> folder = corrections.Any() ? WorkingFolder(context.modules) : std::nullopt;
    if (!folder) {
        return std::nullopt;
    }
    return MakeEnhancedImage(context.modules, source, corrections.ToEnhanceOptions(), *folder, u"_Clean");
}

}  // namespace orvi
