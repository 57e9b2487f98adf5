// Each kind of clip on its way into the engine.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/build_context.h"
#include "timeline/clip.h"

namespace orvi {

/// Where a stored clip goes. It always goes in front of the clips that its track has already.
struct ExportTarget {
    std::int32_t track = 0;       ///< in a collage, the index of the source
    IUnknown* collage = nullptr;  ///< the layout that gets a video clip instead of the engine
    double frameRate = 0;         ///< that the clip's timeline was saved with; 0 when not known
    /// The place of the track among those that the project stores, when that is not `track`.
    std::optional<std::uint32_t> storedTrack;
};

// Each is true when the clip, or a stand-in for it, went in.
bool ExportToEngine(BuildContext& context, const ORVI_CLIP_Video& clip, const ExportTarget& target);
bool ExportToEngine(BuildContext& context, const ORVI_CLIP_Audio& clip, const ExportTarget& target);
bool ExportToEngine(BuildContext& context, const ORVI_CLIP_SmartSound& clip, const ExportTarget& target);
bool ExportToEngine(BuildContext& context, const ORVI_CLIP_VirtualCut& clip, const ExportTarget& target);
bool ExportToEngine(BuildContext& context, const ORVI_CLIP_Template& clip, const ExportTarget& target);
bool ExportToEngine(BuildContext& context, const ORVI_CLIP_3rdTemplate& clip, const ExportTarget& target);
bool ExportToEngine(BuildContext& context, const ORVI_CLIP_Effect& clip, const ExportTarget& target);

}  // namespace orvi
