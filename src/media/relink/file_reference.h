// One file at a time, on its way into a package or after its project has moved.
#pragma once

#include <optional>

#include "base/text.h"
#include "media/media_context.h"

namespace orvi {

/// Hands a medium to the host and gives its new path, or nothing when the host declines. The host does not see
/// the title number of a multi-program file; the new path has it again.
std::optional<Text> RelinkMedium(Relinker& relinker, HostCallbackCode code, TextView path);

/// Where the host says that a missing file is; nothing when it is not missing or stays so.
std::optional<Text> LocateIfMissing(Relinker& relinker, TextView path);

/// The new path of a file of a 3D template or a theme; empty when the host declines to pack it.
Text RelocateFileReference(MediaContext& context, TextView path);

/// In a packed project, hands over the description file that lies beside a model.
void RelocateCompanionDescFile(MediaContext& context, TextView path);

/// The new path of a mask or a colour table. Packed: the one that the host gives, if any. Otherwise a relative
/// path is taken from the base folder, and any other loses its folder to it.
Text RelocateLooseFile(MediaContext& context, TextView path);

}  // namespace orvi
