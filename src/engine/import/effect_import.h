// From the effects and transitions of an engine record to stored ones.
#pragma once

#include "orvi/engine/clip_info.h"
#include "timeline/clip.h"

namespace orvi {

/// With its identifier, its flags and its parameters; its id and its place are the caller's to set.
ORVI_EFFECT_EX EffectFromEngine(const ENGINE_EFFECT_INFO& info);

/// Adds the record's effects that have an identifier. Each keeps its position in the record as its id.
void ImportEffects(ORVI_CLIP_EX& clip, const ENGINE_CLIP_INFO& info, Time cnsStart, Time cnsStop);

/// A picture has a transition that has an identifier, a sound one that has a length.
void ImportTransitions(ClipTransitions& clip, const ENGINE_CLIP_INFO& info, std::int32_t clipIndex);

}  // namespace orvi
