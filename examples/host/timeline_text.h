#pragma once

#include <cstddef>
#include <ostream>

#include "standin/engine/timeline.h"

namespace orvi::example {

/// The tracks of a timeline and a line for each clip: its times to the second, and what it plays.
void PrintTimeline(std::ostream& out, std::size_t index, const standin::Timeline& timeline);

}  // namespace orvi::example
