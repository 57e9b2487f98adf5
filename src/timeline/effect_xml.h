// The EFFECT and TRANSITION elements.
#pragma once

#include <string_view>

#include "base/name.h"
#include "timeline/clip.h"
#include "timeline/effect.h"
#include "xml/node.h"
#include "xml/writer.h"

namespace orvi {

inline constexpr std::string_view kEffectElement = "EFFECT";
inline constexpr std::string_view kTransitionElement = "TRANSITION";

ORVI_EFFECT_EX ReadEffectEx(NamePool& names, XmlNode element);
void WriteEffectEx(XmlWriter& writer, const ORVI_EFFECT_EX& effect);

/// Reads the TRANSITION children of a clip. The last one for each end counts; one for neither is ignored.
void ReadTransitions(NamePool& names, XmlNode clipElement, ClipTransitions& clip);
void WriteTransitions(XmlWriter& writer, const ClipTransitions& clip);

}  // namespace orvi
