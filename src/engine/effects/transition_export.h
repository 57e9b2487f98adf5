// A stored transition goes to the engine on its own, before its clip.
#pragma once

#include <cstdint>

#include "engine/effects/fx_keys.h"
#include "orvi/engine/edit_engine.h"
#include "timeline/transition.h"

namespace orvi {

enum class TransitionKind {
    Video,
    Audio,
};

/// Creates the transition on a track of the selected timeline. One that the engine does not take is dropped.
/// Its keys count against `budget`.
void PushTransition(IKelvoEditEngine& engine, const ORVI_TRANSITION_EX& transition, std::int32_t track,
                    TransitionKind kind, LoadBudget& budget);

}  // namespace orvi
