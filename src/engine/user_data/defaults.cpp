/*
 * Makes each kind of user-data block in a record's arena and sets the fields whose default is not
 * zero. The plain blocks come from `MakeUserData` and share small helpers for the transitions, the
 * multi-camera fields and the virtual-cut kind. The slide show is different: its length depends on
 * the entries and the script, so its function sizes, allocates and links the memory itself. The
 * references and spans returned lead into the arena, for the caller to fill in further.
 */
#include "engine/user_data/defaults.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "base/load_budget.h"
#include "base/result.h"

namespace orvi {
namespace {

/// What the blocks with transitions have in common.
template <class Block>
void Begin(Block& block, EngineUserDataType type) {
    block.dwType = type;
    block.nMarkId = kUnset;
    // The loop runs over pointers, so it changes the block's own two transitions and not copies of
    // them.
    for (TransitionUserData* transition : {&block.preTransition, &block.postTransition}) {
        transition->nTemplateType = 1;
        transition->fThumbnailPos = 0.5F;
    }
}

// Zero would read as a real index or a real time here, so all four fields need an explicit
// `kUnset`.
template <class Block>
void UnsetMultiCam(Block& block) {
    block.nMultiCamTimeline = kUnset;
    block.cnsMultiCamInPoint = kUnset;
    block.cnsMultiCamOutPoint = kUnset;
    block.nMultiCamIndex = kUnset;
}

// The kind has to match the block that the caller made, since it tells which layout surrounds
// these common fields.
void BeginVirtualCut(VirtualCutUserData& block, EngineUserDataType type, VirtualCutStyleKind kind) {
    Begin(block, type);
    block.dwQplType = kind;
}

}  // namespace

VideoUserData& InitVideoUserData(CEngineClipInfo& record, EngineUserDataType type) {
    auto& block = record.MakeUserData<VideoUserData>();
    Begin(block, type);
    UnsetMultiCam(block);
    block.bKeepAspectRatio = 1;
    block.fShadowDistance = 3.0F;
    block.byShadowDirection = 3;
    block.byShadowGradientAngle = 3;
    block.bKeepMaskAspectRatio = 1;
    block.fSpeedFactor = 1.0F;
    block.bAutoSetFocus = 1;
    block.nUserContentId = kUnset;
    block.cnsUserContentPos = kUnset;
    block.nTemplateIdType = kUnset;
    return block;
}

AudioUserData& InitAudioUserData(CEngineClipInfo& record, EngineUserDataType type) {
    auto& block = record.MakeUserData<AudioUserData>();
    block.dwType = type;
    block.nMarkId = kUnset;
    block.fSpeedFactor = 1.0F;
    UnsetMultiCam(block);
    return block;
}

TemplateUserData& InitTemplateUserData(CEngineClipInfo& record, EngineUserDataType type) {
    auto& block = record.MakeUserData<TemplateUserData>();
    Begin(block, type);
    return block;
}

TitleUserData& InitTitleUserData(CEngineClipInfo& record, EngineUserDataType type) {
    auto& block = record.MakeUserData<TitleUserData>();
    // The type, the mark and the transitions of a title lie in its `common` part, so that part is
    // what `Begin` gets.
    Begin(block.common, type);
    block.common.fThumbnailProgress = 1.0F;
    block.nUserContentId = kUnset;
    return block;
}

// The type is fixed, so the caller passes none, and the few defaults are set here without `Begin`.
ThirdPartyTemplateUserData& InitThirdPartyTemplateUserData(CEngineClipInfo& record) {
    auto& block = record.MakeUserData<ThirdPartyTemplateUserData>();
    block.dwType = EngineUserDataType::ThirdPartyTemplate;
    block.nMarkId = kUnset;
    block.fThumbnailProgress = 0.5F;
    block.signature = IUnknown::kIid;
    return block;
}

// The block is one run of bytes: header, entries, trailer, script. With no entries the trailer
// follows the header directly.
std::span<QplTemplateEntry> InitQplTemplateUserData(CEngineClipInfo& record, std::size_t entryCount,
                                                    ByteView script) {
    constexpr std::string_view kEntryElement = "CLIP_EXTRA_DATA";  // There is one for each entry.
    const auto building = record.Arena().Building(kEntryElement);
    const std::size_t size = sizeof(QplTemplateUserData) + entryCount * sizeof(QplTemplateEntry) +
                             sizeof(QplTemplateTrailer) + script.size();
    // The block states its size in 32 bits, which no budget reaches for a file of a plausible size.
    if (size > std::numeric_limits<std::uint32_t>::max()) {
        // Thrown before the record is touched, so it keeps the user data it had. Past this check
        // the casts to 32 bits lose nothing, as the entry count and the script size are both below
        // `size`.
        throw BudgetExceeded(kEntryElement);
    }
    // In units of the widest field, for its alignment.
    void* block = record.Arena().MakeArray<Time>(size / sizeof(Time) + 1).data();
    // The division above rounds down and the added unit covers the remainder, so the array holds
    // at least `size` bytes. The record states the exact size and not the rounded one.
    record.Info().pUserData = block;
    record.Info().dwUserDataSize = static_cast<std::uint32_t>(size);

    auto* header = std::construct_at(static_cast<QplTemplateUserData*>(block));
    header->dwType = EngineUserDataType::QplTemplate;
    header->dwEntryCount = static_cast<std::uint32_t>(entryCount);

    const std::span entries(reinterpret_cast<QplTemplateEntry*>(header + 1), entryCount);
    for (QplTemplateEntry& entry : entries) {
        // Constructing the entry clears it, so the flag can only be set afterwards.
        std::construct_at(&entry)->video.bAutoSetFocus = 1;
    }

    // One past the last entry, which is where the trailer starts.
    auto* trailer = std::construct_at(reinterpret_cast<QplTemplateTrailer*>(entries.data() + entryCount));
    *trailer = {.dwVersion = 1, .dwScriptSize = static_cast<std::uint32_t>(script.size())};
    // The script fills the last `script.size()` bytes that `size` counted; an empty one copies
    // nothing.
    std::copy(script.begin(), script.end(), reinterpret_cast<std::uint8_t*>(trailer + 1));
    return entries;
}

VirtualCutStyleUserData& InitVirtualCutStyleUserData(CEngineClipInfo& record) {
    auto& block = record.MakeUserData<VirtualCutStyleUserData>();
    BeginVirtualCut(block.common, EngineUserDataType::VirtualCutStyle, StyleKind_Plain);
    return block;
}

// The block is the common part alone, and its type is `None`, so only `dwQplType` tells what it
// is.
VirtualCutUserData& InitQplStyleUserData(CEngineClipInfo& record) {
    auto& block = record.MakeUserData<VirtualCutUserData>();
    BeginVirtualCut(block, EngineUserDataType::None, StyleKind_Qpl);
    return block;
}

ZephiCut3DUserData& InitZephiCut3DUserData(CEngineClipInfo& record) {
    auto& block = record.MakeUserData<ZephiCut3DUserData>();
    BeginVirtualCut(block.common, EngineUserDataType::ZephiCut3DStyle, StyleKind_ZephiCut3D);
    return block;
}

}  // namespace orvi
