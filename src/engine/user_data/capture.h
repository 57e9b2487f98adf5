// From an engine record and its user-data block to the extra data of a new clip. A block that does not have the
// size of its kind gives no keys.
#pragma once

#include "engine/import/capture_context.h"
#include "orvi/engine/clip_info.h"
#include "timeline/clip.h"

namespace orvi {

/// Also sets the clip's name, its user-data type and its reference video.
void CaptureUserData(CaptureContext& context, ORVI_CLIP_Video& clip, const ENGINE_CLIP_INFO& info);

/// Also sets the clip's scene.
void CaptureUserData(CaptureContext& context, ORVI_CLIP_Audio& clip, const ENGINE_CLIP_INFO& info);

void CaptureUserData(CaptureContext& context, ORVI_CLIP_SmartSound& clip, const ENGINE_CLIP_INFO& info);

/// False for a plain or a QPL style of the wrong size.
[[nodiscard]] bool CaptureUserData(CaptureContext& context, ORVI_CLIP_VirtualCut& clip,
                                   const ENGINE_CLIP_INFO& info);

/// Also sets the clip's user-data type.
void CaptureUserData(CaptureContext& context, ORVI_CLIP_Template& clip, const ENGINE_CLIP_INFO& info);

void CaptureUserData(CaptureContext& context, ORVI_CLIP_3rdTemplate& clip, const ENGINE_CLIP_INFO& info);

}  // namespace orvi
