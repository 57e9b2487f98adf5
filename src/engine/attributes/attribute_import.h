// From the engine's attribute object to the attributes and extended properties of a stored clip.
#pragma once

#include "engine/import/capture_context.h"
#include "orvi/engine/clip_attributes.h"
#include "timeline/clip.h"

namespace orvi {

/// Whether the clip only shows the medium of another one, and so has no library object.
bool IsLinkedUsage(IKelvoClipAttributes& object);

/// Adds a group with the items that have a name, unless the object has no items at all.
void AttributesFromEngine(ORVI_CLIP_EX& clip, IKelvoClipAttributes& object);

/// Adds the time warp, the lens correction and the collage. The sources of a collage go through the video
/// clip's `ImportFromEngine`.
void ComponentsFromEngine(CaptureContext& context, ORVI_CLIP_EX& clip, IKelvoClipAttributes& object);

}  // namespace orvi
