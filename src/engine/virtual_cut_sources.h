#pragma once

#include "engine/build_context.h"

namespace orvi {

/// Ends every build: a timeline that is shorter than a virtual cut that plays it has its last clip lengthened.
void ExtendVirtualCutSources(BuildContext& context);

}  // namespace orvi
