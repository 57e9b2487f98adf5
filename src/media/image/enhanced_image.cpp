/*
 * Loads a still image, runs it through the correction steps that were asked for and saves the
 * result as a new file. The steps hand on one bitmap in a fixed order: auto-fix, fit to the frame,
 * enhancement, refocus. A module that can't be created or a fit that gives nothing leaves the
 * bitmap as it was, and the remaining steps still run.
 */
#include "media/image/enhanced_image.h"

#include "host/sibling_modules.h"
#include "media/image/image_file.h"
#include "media/image/image_names.h"
#include "media/image/pixel_budget.h"
#include "platform/file_system.h"
#include "platform/path.h"

namespace orvi {
namespace {

constexpr std::uint32_t kAlternateEnhancerMode = 2;

/// A bitmap as the modules take it.
QuistelImage Describe(Bitmap& bitmap) {
    // `pPixels` points into the bitmap, so the description holds only while that bitmap keeps its
    // buffer. Each step makes its own, since fitting replaces the bitmap.
    return {.nWidth = static_cast<std::int32_t>(bitmap.Width()),
            .nHeight = static_cast<std::int32_t>(bitmap.Height()),
            .nStride = static_cast<std::int32_t>(bitmap.Stride()),
            .pPixels = bitmap.Pixels().data()};
}

void AutoFix(ImageModules& modules, Bitmap& bitmap) {
    if (const ModuleObject<AutoFixHost> host = modules.CreateAutoFixHost()) {
        const QuistelImage image = Describe(bitmap);
        // The module gets the rows from the bottom up and writes over its input, so a second flip
        // restores the order. Flipping swaps bytes in place and keeps `image` valid.
        FlipRowsVertically(bitmap);
        host->Process(image.pPixels, image.pPixels, image.nWidth, image.nHeight, image.nStride, image.nStride,
                      AutoFixHost::kFormatBgra);
        FlipRowsVertically(bitmap);
    }
}

void Enhance(ImageModules& modules, Bitmap& bitmap, const ImageEnhanceOptions& options) {
    if (const InterfacePtr<IQuistelEnhancer> enhancer = modules.CreateEnhancer()) {
        const QuistelImage image = Describe(bitmap);
        if (options.alternateMode) {
            enhancer->SetMode(kAlternateEnhancerMode);
        }
        // The flag is 1 only for a preview that is asked for without `enhancement`.
        enhancer->SetFlag(options.enhancement ? 0 : 1);
        enhancer->SetLevel(options.strength);
        enhancer->Process(&image);
    }
}

void Refocus(ImageModules& modules, Bitmap& bitmap, std::uint32_t level) {
    if (const InterfacePtr<IQuistelRefocus> refocus = modules.CreateRefocus()) {
        const QuistelImage image = Describe(bitmap);
        refocus->SetSize(image.nWidth, image.nHeight);
        refocus->SetStrength(level);
        refocus->Process(image.pPixels, image.nPlanes, image.nStride);
    }
}

Text PreviewPath(TextView folder, TextView extension) {
    const Text path = ConcatPath(folder, Concat(u"preview", extension));
    // Previews share a name, so the last one has to go first. If it can't be removed, the second
    // name is used.
    const bool inUse = PathExists(path) && !RemoveFile(path);
    return inUse ? ConcatPath(folder, Concat(u"preview2", extension)) : path;
}

}  // namespace

std::optional<Bitmap> LoadEnhancedImage(SiblingModules& modules, TextView path,
                                        const ImageEnhanceOptions& options) {
    std::optional<Bitmap> bitmap = LoadWithinBudget(path);
    if (!bitmap) {
        return std::nullopt;
    }
    if (options.autoFix) {
        AutoFix(modules.Images(), *bitmap);
    }
    if (options.fit) {
        // Without a fitted image the later steps work on the unfitted one.
        if (std::optional<Bitmap> fitted = FitBitmapToFrame(modules.Classes(), *bitmap, *options.fit)) {
            bitmap = std::move(fitted);
        }
    }
    if (options.enhancement || options.preview) {
        Enhance(modules.Images(), *bitmap, options);
    }
    if (options.refocusLevel != 0) {
        Refocus(modules.Images(), *bitmap, options.refocusLevel);
    }
    return bitmap;
}

std::optional<Text> MakeEnhancedImage(SiblingModules& modules, TextView path,
                                      const ImageEnhanceOptions& options, TextView folder, TextView suffix) {
    const std::optional<Bitmap> bitmap =
        options.Any() ? LoadEnhancedImage(modules, path, options) : std::nullopt;
    if (!bitmap) {
        return std::nullopt;
    }
    // The copy is a JPEG whatever its extension says.
    const TextView extension = CopyExtension(path);
    const Text copy =
        options.preview ? PreviewPath(folder, extension) : TimeStampedPath(folder, suffix, extension);
    if (Failed(SaveBitmapAsJpeg(*bitmap, copy))) {
        return std::nullopt;
    }
    return SpelledAsOnDisk(copy);
}

}  // namespace orvi
