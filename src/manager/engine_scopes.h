// Changes to the engine that are taken back when their scope ends, however it ends.
#pragma once

#include "base/scope_exit.h"
#include "orvi/engine/edit_engine.h"

namespace orvi {

/// Puts the engine into its build mode.
inline auto BuildModeScope(IKelvoEditEngine& engine) {
    const std::uint32_t saved = engine.GetMode();
    engine.SetMode(kBuildMode);
    return ScopeExit([&engine, saved] { engine.SetMode(saved); });
}

/// Selects again the timeline that is selected now.
inline auto TimelineSelectionScope(IKelvoEditEngine& engine) {
    return ScopeExit([&engine, saved = engine.GetCurrentTimeline()] { engine.SelectTimeline(saved); });
}

}  // namespace orvi
