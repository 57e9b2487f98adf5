// What each kind of clip does with its files in the three passes of the converts.
#pragma once

#include "media/media_context.h"
#include "timeline/clip.h"

namespace orvi {

/// Hands the files to the host or moves them to the base folder. False ends the walk of the clip's track.
bool RelocateFiles(MediaContext& context, Clip& clip);

/// Checks the files where they are. True when the clip is stereoscopic.
bool ValidateAfterLoad(MediaContext& context, Clip& clip);

/// Both, for a project that has moved. False ends the walk of the clip's track.
bool RelocateAndValidate(MediaContext& context, Clip& clip);

}  // namespace orvi
