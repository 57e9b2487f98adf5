// From the attributes and extended properties of a stored clip to the engine's attribute object.
#pragma once

#include "engine/build_context.h"
#include "orvi/engine/clip_attributes.h"
#include "timeline/clip.h"

namespace orvi {

/// Sets the items of the clip's first attribute group.
void AttributesToEngine(const ORVI_CLIP_EX& clip, IKelvoClipAttributes& object);

/// Sets the time warp, the lens correction and the collage. The sources of a collage go through the video
/// clip's `ExportToEngine`, with the layout as their target.
void ComponentsToEngine(BuildContext& context, const ORVI_CLIP_EX& clip, IKelvoClipAttributes& object);

}  // namespace orvi
