// From the extra data of a stored clip to its engine record and user-data block. All that the record then
// points to lies in its arena. A clip without extra data leaves the record as it is.
#pragma once

#include "engine/build_context.h"
#include "engine/engine_clip_info.h"
#include "timeline/clip.h"

namespace orvi {

/// The record has its `VideoUserData` and its file name already.
void FillUserData(BuildContext& context, const ORVI_CLIP_Video& clip, CEngineClipInfo& record);

/// The block is made only when a key asks for one.
void FillUserData(BuildContext& context, const ORVI_CLIP_Audio& clip, CEngineClipInfo& record);

/// The record has its `AudioUserData` already.
void FillUserData(BuildContext& context, const ORVI_CLIP_SmartSound& clip, CEngineClipInfo& record);

/// Makes the block of the clip's style kind.
void FillUserData(BuildContext& context, const ORVI_CLIP_VirtualCut& clip, CEngineClipInfo& record);

/// Makes the block of the clip's user-data type, when that has one.
void FillUserData(BuildContext& context, const ORVI_CLIP_Template& clip, CEngineClipInfo& record);

/// Makes a `ThirdPartyTemplateUserData`.
void FillUserData(BuildContext& context, const ORVI_CLIP_3rdTemplate& clip, CEngineClipInfo& record);

}  // namespace orvi
