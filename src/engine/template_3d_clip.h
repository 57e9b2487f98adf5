#pragma once

#include "orvi/engine/edit_engine.h"
#include "project/template_3d.h"

namespace orvi {

/// Makes the clip the 3D template of the selected timeline.
void Add3DTemplateClip(IKelvoEditEngine& engine, const ORVI_3DTEMPLATE_CLIP& clip);

}  // namespace orvi
