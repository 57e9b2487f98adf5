// The mask files of custom transitions.
#pragma once

#include "host/host_link.h"
#include "media/media_context.h"
#include "timeline/transition.h"

namespace orvi {

/// True for a custom mask transition. A preset of the mask family is made one, with the file that the host
/// names.
bool NormalizeVirtualAlpha(const HostLink& host, ORVI_TRANSITION_EX& transition);

/// Packed: hands the mask to the host. Otherwise moves it to the base folder.
void RelocateTransitionMask(MediaContext& context, ORVI_TRANSITION_EX& transition);

/// Asks the host for a mask that is missing.
void CheckTransitionMask(MediaContext& context, ORVI_TRANSITION_EX& transition);

}  // namespace orvi
