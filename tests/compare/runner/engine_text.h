// What the engine holds, as `orvi-host show` prints it, and then each clip's record to the unit.
#pragma once

#include <string>

#include "standin/engine/engine.h"

namespace orvi::compare {

std::string EngineText(const standin::Engine& engine);

}  // namespace orvi::compare
