#include "engine/build_context.h"

#include "base/result.h"

namespace orvi {

void BuildContext::BeginNextTimeline() {
    const std::int32_t timeline = engine.AddTimeline();
    // Going on would mix the next timeline's clips into the last one.
    if (timeline < 0 || Failed(engine.SelectTimeline(timeline))) {
        throw ResultError(E_FAIL);
    }
    currentTimeline = timeline;
}

}  // namespace orvi
