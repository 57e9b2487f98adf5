// The walks that hand the tracks of the timeline being built to their builders. Each throws
// `ResultError(E_INVALIDARG)` when a track lacks its companion.
#pragma once

#include "legacy/build/old_build.h"

namespace orvi {

/// From version 600 on, tracks are told by their names.
void WalkRegisteredTimeline(OldBuild& build, bool withTimecodes);

/// Before that, by where they stand. False when the host has aborted the load.
bool WalkFixedLayoutTimeline(OldBuild& build);

}  // namespace orvi
