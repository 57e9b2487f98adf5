// What the effect plug-in host tells about an effect and its parameters.
#pragma once

#include <cstddef>
#include <span>

#include "base/text.h"
#include "engine/clip_arena.h"
#include "orvi/engine/fx_param.h"

namespace orvi {

class SiblingModules;

/// Whether the effect plug-in host knows the identifier; false without that host.
bool IsEffectAvailable(SiblingModules& modules, TextView effectId);

/// A descriptor with one key of the plug-in's default numbers, colours and switches; its valid flags are not
/// set. It has only its identifier when the effect is not installed, and not even that without a plug-in host.
ENGINE_EFFECT_INFO GetEffectDefaultParams(SiblingModules& modules, TextView effectId, ClipArena& arena);

/// The defaults of those parameters that the installed plug-in has beyond the first `storedCount`.
std::span<const _FX_PARAM> GetAddedEffectParams(SiblingModules& modules, const char* effectId,
                                                std::size_t storedCount, ClipArena& arena);

}  // namespace orvi
