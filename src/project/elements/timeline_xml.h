// The two forms of the TIMELINE element.
#pragma once

#include "project/old_timeline.h"
#include "project/timeline_ex.h"
#include "project/track_registry.h"
#include "timeline/read_context.h"
#include "xml/node.h"
#include "xml/writer.h"

namespace orvi {

inline constexpr std::string_view kTimelineElement = "TIMELINE";

ORVI_TIMELINE ReadTimelineOld(const TimelineReadContext& context, TrackRegistry& registry, XmlNode element);
void WriteTimelineOld(XmlWriter& writer, const ORVI_TIMELINE& timeline);

/// A track that does not load is left out, and the context is told of each of its clips. Each track leaves the
/// tree once it is read.
ORVI_TIMELINE_EX ReadTimelineEx(const TimelineReadContext& context, XmlNode element);
void WriteTimelineEx(XmlWriter& writer, const ORVI_TIMELINE_EX& timeline);

}  // namespace orvi
