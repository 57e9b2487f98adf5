// The _3DTEMPLATE element, which ends a timeline of either form.
#pragma once

#include "base/load_budget.h"
#include "project/template_3d.h"
#include "xml/node.h"
#include "xml/writer.h"

namespace orvi {

inline constexpr std::string_view k3DTemplateElement = "_3DTEMPLATE";

/// Adds to the clips.
void Read3DTemplate(XmlNode element, std::vector<ORVI_3DTEMPLATE_CLIP>& clips, LoadBudget& budget);

void Write3DTemplate(XmlWriter& writer, const std::vector<ORVI_3DTEMPLATE_CLIP>& clips);

}  // namespace orvi
