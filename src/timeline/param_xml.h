// The PARAM element and its LINEAR children, which both forms of timeline share.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "timeline/param.h"
#include "timeline/read_context.h"
#include "xml/node.h"
#include "xml/writer.h"

namespace orvi {

inline constexpr std::string_view kParamElement = "PARAM";

/// The key frames of the old timeline form have no valid flag.
enum class KeyForm { Current, Old };

/// Reads any node as a parameter, whatever its name. Its key frames are paid for before they are read.
ORVI_PARAM_EX ReadParam(const TimelineReadContext& context, XmlNode node, KeyForm form = KeyForm::Current);

/// Reads the PARAM children of an element, all of them paid for before the first is read.
std::vector<ORVI_PARAM_EX> ReadParams(const TimelineReadContext& context, XmlNode parent,
                                      KeyForm form = KeyForm::Current);

void WriteParam(XmlWriter& writer, const ORVI_PARAM_EX& param, KeyForm form = KeyForm::Current);
void WriteParams(XmlWriter& writer, std::span<const ORVI_PARAM_EX> params, KeyForm form = KeyForm::Current);

}  // namespace orvi
