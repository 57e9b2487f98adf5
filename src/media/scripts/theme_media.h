#pragma once

#include "base/text.h"
#include "media/media_context.h"

namespace orvi {

/// Relocates the theme script beside a 3D template, and the files that it lists for that template.
void RelinkThemeScriptMedia(MediaContext& context, TextView templateFile);

}  // namespace orvi
