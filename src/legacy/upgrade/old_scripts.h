// The files of old templates, titles and particles: those that their user data name, and those in their
// scripts.
#pragma once

#include <cstdint>
#include <vector>

#include "media/media_context.h"
#include "project/old_timeline.h"

namespace orvi {

// Packed, these hand the files to the host. Otherwise they move them to the base folder.

/// The script of the library's template object.
void UpgradeTemplateObject(MediaContext& context, std::uint32_t id);
/// The user data of a clip that shows a template object.
void UpgradeTemplateClip(MediaContext& context, ORVI_CLIP& clip);
/// The scripts of titles or particles.
void ConvertTemplateBuffer(MediaContext& context, std::vector<ORVI_EFFECT>& effects);

// These ask the host for the files that are missing.

void RelinkLegacyTemplateClip(MediaContext& context, ORVI_CLIP& clip);
void RelinkLegacyTemplateBuffer(MediaContext& context, std::vector<ORVI_EFFECT>& effects);

}  // namespace orvi
