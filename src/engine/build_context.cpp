#include "engine/build_context.h"

#include "base/result.h"

namespace orvi {

void BuildContext::BeginNextTimeline() {
    const LoadBudget::ElementScope building(&budget, "TIMELINE");
    budget.Take(kEngineTimelineBytes);
    const std::int32_t timeline = engine.AddTimeline();
    // Going on would mix the next timeline's clips into the last one.
    if (timeline < 0 || Failed(engine.SelectTimeline(timeline))) {
        throw ResultError(E_FAIL);
    }
    currentTimeline = timeline;
}

void BuildContext::AppendTrack(EngineTrackType type) {
    const LoadBudget::ElementScope building(&budget, "TRACK");
    budget.Take(kEngineTrackBytes);
    engine.AddTrack(type, kAppend);
}

}  // namespace orvi
