// From a stored effect to the descriptor that a clip record carries.
#pragma once

#include "base/text.h"
#include "engine/clip_arena.h"
#include "orvi/engine/fx_param.h"
#include "timeline/effect.h"

namespace orvi {

class SiblingModules;

/// Whether the effect plug-in host knows the identifier; false without that host.
bool IsEffectAvailable(SiblingModules& modules, TextView effectId);

/// All that the descriptor points to lies in `arena`.
ENGINE_EFFECT_INFO ExportEffect(SiblingModules& modules, const ORVI_EFFECT_EX& effect, ClipArena& arena);

}  // namespace orvi
