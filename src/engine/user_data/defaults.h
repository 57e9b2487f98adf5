// New user-data blocks. Each is made in the record's arena with its defaults, and the record points at it.
#pragma once

#include <cstddef>
#include <span>

#include "base/bytes.h"
#include "engine/engine_clip_info.h"
#include "orvi/engine/user_data.h"

namespace orvi {

/// What a block holds in place of a mark, a position, an index or an id that it does not have.
inline constexpr std::int32_t kUnset = -1;

VideoUserData& InitVideoUserData(CEngineClipInfo& record, EngineUserDataType type);
AudioUserData& InitAudioUserData(CEngineClipInfo& record, EngineUserDataType type);

/// Of a particle or a stroke. Its thumbnail progress is 0, where a title's is 1.
TemplateUserData& InitTemplateUserData(CEngineClipInfo& record, EngineUserDataType type);
TitleUserData& InitTitleUserData(CEngineClipInfo& record, EngineUserDataType type);
ThirdPartyTemplateUserData& InitThirdPartyTemplateUserData(CEngineClipInfo& record);

/// Makes the whole block of a slide show, and gives its entries. They are zero but for `bAutoSetFocus`.
std::span<QplTemplateEntry> InitQplTemplateUserData(CEngineClipInfo& record, std::size_t entryCount,
                                                    ByteView script);

/// The values of `VirtualCutUserData::dwQplType`. Each has a block of its own.
enum VirtualCutStyleKind : std::uint32_t {
    StyleKind_Plain = 0,
    StyleKind_Qpl = 1,
    StyleKind_ZephiCut3D = 2,
};

VirtualCutStyleUserData& InitVirtualCutStyleUserData(CEngineClipInfo& record);
VirtualCutUserData& InitQplStyleUserData(CEngineClipInfo& record);
ZephiCut3DUserData& InitZephiCut3DUserData(CEngineClipInfo& record);

}  // namespace orvi
