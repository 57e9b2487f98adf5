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

/// Selects `timeline` again, which is the one selected now.
inline auto TimelineSelectionScope(IKelvoEditEngine& engine, std::int32_t timeline) {
    return ScopeExit([&engine, timeline] { engine.SelectTimeline(timeline); });
}

inline auto TimelineSelectionScope(IKelvoEditEngine& engine) {
    return TimelineSelectionScope(engine, engine.GetCurrentTimeline());
}

}  // namespace orvi
