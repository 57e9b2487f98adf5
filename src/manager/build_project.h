#pragma once

#include "engine/build_context.h"

namespace orvi {

/// Checks the media of the project that was read, reports its information and builds its timelines, beginning
/// in the selected engine timeline. False when it stopped before the timelines: the host aborted, or the
/// project is a binary one.
bool BuildProject(BuildContext& context);

}  // namespace orvi
