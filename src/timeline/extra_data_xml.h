// The CLIP_EXTRA_DATA element, and the element of Zephi-effect parameters that ends it in either form.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "timeline/extra_data.h"
#include "timeline/param_xml.h"
#include "timeline/read_context.h"
#include "xml/node.h"
#include "xml/writer.h"

namespace orvi {

inline constexpr std::string_view kExtraDataElement = "CLIP_EXTRA_DATA";
inline constexpr std::string_view kZephiEffectElement = "CLIP_EXTRA_DATA_ZEPHIEFFECT";

ORVI_CLIP_EXTRA_DATA_EX ReadExtraData(const TimelineReadContext& context, XmlNode element);
void WriteExtraData(XmlWriter& writer, const ORVI_CLIP_EXTRA_DATA_EX& block);

/// Adds to the parameters. They count by position, and every node takes one, even a comment.
void ReadZephiEffect(const TimelineReadContext& context, XmlNode element, std::vector<ORVI_PARAM_EX>& params,
                     KeyForm form = KeyForm::Current);
void WriteZephiEffect(XmlWriter& writer, std::int32_t blockId, std::span<const ORVI_PARAM_EX> params,
                      KeyForm form = KeyForm::Current);

}  // namespace orvi
