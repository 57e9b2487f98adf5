// A clip that was cut from a multi-camera timeline names it: in the engine by its index, in a project by the id
// of its library object. Values up to 0 name none and are the same in both.
#pragma once

#include <cstdint>

#include "engine/build_context.h"
#include "engine/import/capture_context.h"

namespace orvi {

inline std::int32_t MultiCamTimelineFromId(const BuildContext& context, std::int32_t id) {
    return id > 0 ? context.Library().GetVirtualCutTimeline(static_cast<std::uint32_t>(id),
                                                            static_cast<std::uint32_t>(context.baseTimeline))
                  : id;
}

/// Enters the timeline in the library.
inline std::int32_t MultiCamIdFromTimeline(CaptureContext& context, std::int32_t timeline) {
    return timeline > 0 ? static_cast<std::int32_t>(
                              context.Library().FindOrAddVirtualCutObject(static_cast<std::uint32_t>(timeline)))
                        : timeline;
}

}  // namespace orvi
