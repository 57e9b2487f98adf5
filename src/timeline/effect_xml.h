// The EFFECT and TRANSITION elements.
#pragma once

#include <string_view>

#include "timeline/clip.h"
#include "timeline/effect.h"
#include "timeline/read_context.h"
#include "xml/node.h"
#include "xml/writer.h"

namespace orvi {

inline constexpr std::string_view kEffectElement = "EFFECT";
inline constexpr std::string_view kTransitionElement = "TRANSITION";

ORVI_EFFECT_EX ReadEffectEx(const TimelineReadContext& context, XmlNode element);
void WriteEffectEx(XmlWriter& writer, const ORVI_EFFECT_EX& effect);

/// Reads the TRANSITION children of a clip. The last one for each end counts; one for neither is ignored.
void ReadTransitions(const TimelineReadContext& context, XmlNode clipElement, ClipTransitions& clip);
void WriteTransitions(XmlWriter& writer, const ClipTransitions& clip);

}  // namespace orvi
