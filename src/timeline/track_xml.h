// The TRACK element.
#pragma once

#include <optional>
#include <string_view>

#include "timeline/read_context.h"
#include "timeline/track.h"
#include "xml/node.h"
#include "xml/writer.h"

namespace orvi {

inline constexpr std::string_view kTrackElement = "TRACK";

/// Nothing when the TYPE is unknown, or a clip is of no kind that such a track accepts.
std::optional<Track> ReadTrackEx(const TimelineReadContext& context, XmlNode element);

void WriteTrackEx(XmlWriter& writer, const Track& track);

}  // namespace orvi
