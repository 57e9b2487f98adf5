#pragma once

#include "engine/build_context.h"

namespace orvi {

/// Builds a project older than version 800, beginning in the selected engine timeline, which has no tracks yet.
/// Throws `ResultError(E_INVALIDARG)` when a record lacks something that it must have.
void BuildOldProject(BuildContext& context);

}  // namespace orvi
