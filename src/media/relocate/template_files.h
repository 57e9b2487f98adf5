// The files of a template clip, apart from the masks of its transitions.
#pragma once

#include "media/media_context.h"
#include "timeline/clip.h"

namespace orvi {

/// Hands them to the host or moves them to the base folder. False when the module refuses a style's script.
bool RelocateTemplateFiles(MediaContext& context, ORVI_CLIP_Template& clip);

/// Asks the host for those that are missing.
void ValidateTemplateFiles(MediaContext& context, ORVI_CLIP_Template& clip);

/// Moves them to the base folder, and asks the host for those that are not there.
void FixUpTemplateFiles(MediaContext& context, ORVI_CLIP_Template& clip);

}  // namespace orvi
