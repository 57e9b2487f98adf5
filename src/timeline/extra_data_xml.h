// The CLIP_EXTRA_DATA element.
#pragma once

#include <string_view>

#include "base/name.h"
#include "timeline/extra_data.h"
#include "xml/node.h"
#include "xml/writer.h"

namespace orvi {

inline constexpr std::string_view kExtraDataElement = "CLIP_EXTRA_DATA";
inline constexpr std::string_view kZephiEffectElement = "CLIP_EXTRA_DATA_ZEPHIEFFECT";

ORVI_CLIP_EXTRA_DATA_EX ReadExtraData(NamePool& names, XmlNode element);
void WriteExtraData(XmlWriter& writer, const ORVI_CLIP_EXTRA_DATA_EX& block);

}  // namespace orvi
