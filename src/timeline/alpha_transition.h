// Alpha transitions wipe through a mask. A preset one is the custom one with the mask of that preset.
#pragma once

#include <cstddef>

#include "base/text.h"
#include "timeline/transition.h"

namespace orvi {

/// The two halves of the identifier `HOV_PlugIn_VirtualAlpha\Custom`.
inline constexpr TextView kVirtualAlphaFolder = u"HOV_PlugIn_VirtualAlpha";
inline constexpr TextView kCustomAlphaName = u"Custom";

/// The position of the parameter whose keys name the mask file.
inline constexpr std::size_t kMaskParamIndex = 4;

/// Makes the transition a custom one with default parameters, and the preset's name in the place of the mask.
void MakeCustomAlphaTransition(ORVI_TRANSITION_EX& transition, TextView presetName);

}  // namespace orvi
