// Corrected copies of still images. The engine only plays files, so a correction becomes a file of its own.
#pragma once

#include <cstdint>
#include <optional>

#include "base/text.h"

namespace orvi {

struct ImageEnhanceOptions;
struct MediaContext;

/// The corrections that a clip asks for, as its user data store them.
struct ImageCorrections {
    std::uint32_t enhanceMode = 0;  ///< 1 enhances, 2 makes a preview of that, others do nothing
    float strength = 0;             ///< of the enhancement, from 0 to 1
    std::uint32_t autoFixFlag = 0;  ///< the whole flag; only its bit of value 2 concerns still images
    std::uint32_t focusLevel = 0;

    /// False when no value asks for a copy.
    bool Any() const;

    ImageEnhanceOptions ToEnhanceOptions() const;
};

/// Writes the corrected image into the working folder and gives its path. Nothing when no correction is asked
/// for, the working folder does not exist, or the copy could not be made.
std::optional<Text> MakeCleanCopy(MediaContext& context, TextView source, const ImageCorrections& corrections);

}  // namespace orvi
