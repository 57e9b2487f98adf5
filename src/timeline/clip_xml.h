// The CLIP element.
#pragma once

#include <optional>
#include <string_view>

#include "timeline/clip.h"
#include "timeline/read_context.h"
#include "xml/node.h"
#include "xml/writer.h"

namespace orvi {

inline constexpr std::string_view kClipElement = "CLIP";

/// An empty clip of the kind that the element names; nothing when it names none.
std::optional<Clip> NewClipFor(XmlNode element);

/// Fills an empty clip, as the kind that it is.
void ReadClipEx(const TimelineReadContext& context, XmlNode element, Clip& clip);
void WriteClipEx(XmlWriter& writer, const Clip& clip);

/// A clip inside an extended property is a video clip whatever kind it names.
ORVI_CLIP_Video ReadVideoClip(const TimelineReadContext& context, XmlNode element);
void WriteVideoClip(XmlWriter& writer, const ORVI_CLIP_Video& clip);

}  // namespace orvi
