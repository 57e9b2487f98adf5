#pragma once

#include "base/text.h"

namespace orvi {

/// The version of this library, as projects record it.
Text GetModuleProductVersion();

}  // namespace orvi
