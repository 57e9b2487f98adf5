// Binary projects name effects by number. These give the identifier that the effect plug-in host knows, or an
// empty text for a number that names none.
#pragma once

#include <cstdint>

#include "base/text.h"

namespace orvi {

Text LegacyVideoEffectName(std::int32_t number);
Text LegacyTitleEffectName(std::int32_t number);
Text LegacyTransitionName(std::int32_t number);

}  // namespace orvi
