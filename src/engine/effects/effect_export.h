// From a stored effect to the descriptor that a clip record carries.
#pragma once

#include "engine/clip_arena.h"
#include "engine/effects/fx_keys.h"
#include "engine/effects/plug_in_params.h"
#include "orvi/engine/fx_param.h"
#include "timeline/effect.h"

namespace orvi {

/// Parameters that the installed plug-in has gained since the save get their defaults, and the values of older
/// effect versions are corrected. All that the descriptor points to lies in `arena`.
ENGINE_EFFECT_INFO ExportEffect(SiblingModules& modules, const ORVI_EFFECT_EX& effect, ClipArena& arena);

}  // namespace orvi
