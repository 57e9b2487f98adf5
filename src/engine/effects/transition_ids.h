// Older projects have one transition for each direction or variant. The plug-ins now offer one for each family,
// which takes the variant as its last parameter.
#pragma once

#include "timeline/transition.h"

namespace orvi {

/// Whether `ConvertTransitionId` changes the transition.
bool BecomesItsFamily(const ORVI_TRANSITION_EX& transition);

/// Turns a variant into its family's transition. Any other transition, and one without parameters, stays.
void ConvertTransitionId(ORVI_TRANSITION_EX& transition);

}  // namespace orvi
