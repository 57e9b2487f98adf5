// From stored effects to the descriptors that a clip record carries.
#pragma once

#include "engine/engine_clip_info.h"
#include "legacy/build/old_build.h"

namespace orvi {

/// False, with a notice to the host, for an effect that the plug-in host does not know.
bool FillEffectDescriptor(OldBuild& build, const ORVI_EFFECT& effect, ENGINE_EFFECT_INFO& info,
                          ClipArena& arena);

enum class TellHost : bool { No, Yes };

/// Hangs those of the clip's effects that the plug-in host knows on a video or virtual-cut record, and gives
/// them in the clip's order.
std::vector<const ORVI_EFFECT*> SetKnownEffects(OldBuild& build, const ORVI_CLIP& clip, CEngineClipInfo& record,
                                                TellHost ofUnknown);

}  // namespace orvi
