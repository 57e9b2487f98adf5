// From an engine clip to a stored one. Each import fills a new clip, and enters its medium in the library.
#pragma once

#include <cstdint>

#include "engine/engine_clip_info.h"
#include "engine/import/capture_context.h"
#include "timeline/clip.h"

namespace orvi {

/// An engine clip that has been read, and where it lies.
struct ImportSource {
    const CEngineClipInfo& record;
    std::int32_t index = 0;  ///< in its track, or among the sources of a collage
    std::int32_t track = 0;  ///< only clips with sound need it

    const ENGINE_CLIP_INFO& Info() const { return record.Info(); }
};

void ImportFromEngine(CaptureContext& context, ORVI_CLIP_Video& clip, const ImportSource& source);
void ImportFromEngine(CaptureContext& context, ORVI_CLIP_Audio& clip, const ImportSource& source);
void ImportFromEngine(CaptureContext& context, ORVI_CLIP_SmartSound& clip, const ImportSource& source);
void ImportFromEngine(CaptureContext& context, ORVI_CLIP_Effect& clip, const ImportSource& source);
void ImportFromEngine(CaptureContext& context, ORVI_CLIP_Template& clip, const ImportSource& source);
void ImportFromEngine(CaptureContext& context, ORVI_CLIP_3rdTemplate& clip, const ImportSource& source);

/// False when the user data does not have the size of its style kind.
[[nodiscard]] bool ImportFromEngine(CaptureContext& context, ORVI_CLIP_VirtualCut& clip,
                                    const ImportSource& source);

}  // namespace orvi
