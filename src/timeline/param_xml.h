// The PARAM element and its LINEAR children, which both forms of timeline share.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "base/name.h"
#include "timeline/param.h"
#include "xml/node.h"
#include "xml/writer.h"

namespace orvi {

inline constexpr std::string_view kParamElement = "PARAM";

/// The key frames of the old timeline form have no valid flag.
enum class KeyForm { Current, Old };

/// Reads any node as a parameter, whatever its name.
ORVI_PARAM_EX ReadParam(NamePool& names, XmlNode node, KeyForm form = KeyForm::Current);

/// Reads the PARAM children of an element.
std::vector<ORVI_PARAM_EX> ReadParams(NamePool& names, XmlNode parent, KeyForm form = KeyForm::Current);

void WriteParam(XmlWriter& writer, const ORVI_PARAM_EX& param, KeyForm form = KeyForm::Current);
void WriteParams(XmlWriter& writer, std::span<const ORVI_PARAM_EX> params, KeyForm form = KeyForm::Current);

}  // namespace orvi
