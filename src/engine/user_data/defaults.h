// New user-data blocks. Each is made in the record's arena with its defaults, and the record points at it.
#pragma once

#include "engine/engine_clip_info.h"
#include "orvi/engine/user_data.h"

namespace orvi {

VideoUserData& InitVideoUserData(CEngineClipInfo& record, EngineUserDataType type);
AudioUserData& InitAudioUserData(CEngineClipInfo& record, EngineUserDataType type);

/// Of a particle or a stroke.
TemplateUserData& InitTemplateUserData(CEngineClipInfo& record, EngineUserDataType type);
TitleUserData& InitTitleUserData(CEngineClipInfo& record, EngineUserDataType type);
ThirdPartyTemplateUserData& InitThirdPartyTemplateUserData(CEngineClipInfo& record);

/// Of a virtual cut of style kind 0.
VirtualCutStyleUserData& InitVirtualCutStyleUserData(CEngineClipInfo& record);

}  // namespace orvi
