// Each component between the engine's object and the members of its extended property.
#pragma once

#include <vector>

#include "base/name.h"
#include "engine/build_context.h"
#include "engine/import/capture_context.h"
#include "orvi/engine/components.h"
#include "timeline/clip.h"

namespace orvi {

using PropertyMembers = std::vector<PropertyMember>;

PropertyMembers TimeWarpFromEngine(NamePool& names, IKelvoTimeWarp& warp);
void TimeWarpToEngine(const ORVI_EXTEND_PROPERTY_EX& property, IKelvoTimeWarp& warp);

PropertyMembers LensCorrectionFromEngine(IKelvoLensCorrection& lens);

/// The host is told of a profile that is not installed.
void LensCorrectionToEngine(MediaContext& media, const ORVI_EXTEND_PROPERTY_EX& property,
                            IKelvoLensCorrection& lens);

PropertyMembers CollageFromEngine(CaptureContext& context, IKelvoCollageLayout& layout);

/// False when the engine makes no object for the border; the layout is then of no use.
[[nodiscard]] bool CollageToEngine(BuildContext& context, const ORVI_EXTEND_PROPERTY_EX& property,
                                   IKelvoCollageLayout& layout);

}  // namespace orvi
