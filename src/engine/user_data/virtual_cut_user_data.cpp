// The user data of virtual cuts: a block for each style kind.
#include <cstddef>

#include "engine/user_data/capture.h"
#include "engine/user_data/defaults.h"
#include "engine/user_data/fill.h"
#include "engine/user_data/key_rules.h"

namespace orvi {
namespace {

using Cut = VirtualCutUserData;
using Plain = VirtualCutStyleUserData;
using ZephiCut3D = ZephiCut3DUserData;

// The fields are those of Cut, yet the rows are typed by the block, so that the plain and the Qpl
// table can each take them as rows of their own type.
template <class Block>
constexpr Key<Block> kThumbnailRows[1] = {
    {u"ORVI_VIRTUALCUT_USER_DATA_QPL_THUMBNAILTIME", kTypeLongLong, Field<&Cut::cnsThumbnailTime>()},
};

template <class Block>
constexpr Key<Block> kStyleRows[5] = {
    {kVirtualCutStyleTypeKey, kTypeUInt, Field<&Cut::dwQplType>()},
    {u"ORVI_VIRTUALCUT_USER_DATA_QPL_ALIAS", kTypeString, Field<&Cut::szAlias>()},
    {u"ORVI_VIRTUALCUT_USER_DATA_QPL_ZEPHISTYLE_NAME", kTypeString, Field<&Cut::szZephiStyleName>()},
    {u"ORVI_VIRTUALCUT_USER_DATA_QPL_QUILLANDERAY_TEMPLATEID", kTypeString, Field<&Cut::szQyTemplateId>()},
    {u"ORVI_VIRTUALCUT_USER_DATA_QPL_QUILLANDERAY_PAR_TEMPLATEID", kTypeString,
     Field<&Cut::szQyParentTemplateId>()},
};

constexpr Key<Plain> kPlainRows[] = {
    {u"ORVI_VIRTUALCUT_USER_DATA_QPL_STYLE", kTypeUInt, Field<&Plain::dwStyle>()},
};

constexpr Key<Cut> kQplRows[] = {
    {u"ORVI_QPL_USERDATA_TYPE", kTypeUInt, Field<&Cut::dwType>()},
};

// These rows cover the fields of kThumbnailRows and kStyleRows under keys of their own, which is
// why kZephiCut3DKeys takes neither of the two. Only the version is an addition.
constexpr Key<ZephiCut3D> kZephiCut3DRows[] = {
    {u"ORVI_ZEPHICUT_3D_STYLE_USER_DATA_QPL_THUMBNAILTIME", kTypeLongLong, Field<&Cut::cnsThumbnailTime>()},
    {kZephiCut3DStyleTypeKey, kTypeUInt, Field<&Cut::dwQplType>()},
    {u"ORVI_ZEPHICUT_3D_STYLE_USER_DATA_QPL_ALIAS", kTypeString, Field<&Cut::szAlias>()},
    {u"ORVI_ZEPHICUT_3D_STYLE_USER_DATA_ZEPHISTYLE_NAME", kTypeString, Field<&Cut::szZephiStyleName>()},
    {u"ORVI_ZEPHICUT_3D_STYLE_USER_DATA_QUILLANDERAY_TEMPLATEID", kTypeString, Field<&Cut::szQyTemplateId>()},
    {u"ORVI_ZEPHICUT_3D_STYLE_USER_DATA_QUILLANDERAY_PAR_TEMPLATEID", kTypeString,
     Field<&Cut::szQyParentTemplateId>()},
    {u"ORVI_ZEPHICUT_3D_STYLE_USER_DATA_ZEPHISTYLE_VERSION", kTypeDouble, Field<&ZephiCut3D::dStyleVersion>()},
};

constexpr KeyTable<Plain> kPlainKeys(kThumbnailRows<Plain>, kPlainRows, kStyleRows<Plain>,
                                     kTransitionRows<Plain, Cut>);
constexpr KeyTable<Cut> kQplKeys(kQplRows, kThumbnailRows<Cut>, kStyleRows<Cut>, kTransitionRows<Cut>);
constexpr KeyTable<ZephiCut3D> kZephiCut3DKeys(kZephiCut3DRows, kTransitionRows<ZephiCut3D, Cut>);

/// As much of a block as tells its kind.
struct StyleHeader {
    UserDataHeader header;
    std::uint32_t dwQplType;
};
// CaptureUserData reads dwQplType through StyleHeader before it knows which block it has. If a
// change to Cut moved the field, the kind would come from the wrong bytes, so the build stops here
// instead.
static_assert(offsetof(StyleHeader, dwQplType) == offsetof(Cut, dwQplType));

// Takes the first extra data, so the caller must have made sure that there is one.
template <class Block>
void Fill(Block& block, const KeyTable<Block>& keys, const ORVI_CLIP_VirtualCut& clip, ClipArena& arena) {
    keys.ReadAll(block, clip.m_extraData.front(), arena);
    FieldOf(block, &Cut::nMarkId) = clip.m_nMarkId;
}

// False means that the record gave no block of this type and that nothing was written to the extra
// data.
template <class Block>
bool Capture(const ENGINE_CLIP_INFO& info, const KeyTable<Block>& keys, ORVI_CLIP_EXTRA_DATA_EX& extraData,
             NamePool& names) {
    const auto* block = UserDataOf<Block>(info);
    if (block != nullptr) {
        keys.Write(*block, extraData, names);
    }
    return block != nullptr;
}

}  // namespace

// The kind found in the first extra data decides both which block is set up in the record and
// which table reads it, so the two must stay paired. Without extra data, or with a kind that is
// not listed, no block is set up here.
void FillUserData(BuildContext&, const ORVI_CLIP_VirtualCut& clip, CEngineClipInfo& record) {
    if (clip.m_extraData.empty()) {
        return;
    }
    switch (ORVI_CLIP_VirtualCut::GetStyleType(clip.m_extraData.front())) {
        case StyleKind_Plain:
            return Fill(InitVirtualCutStyleUserData(record), kPlainKeys, clip, record.Arena());
        case StyleKind_Qpl:
            return Fill(InitQplStyleUserData(record), kQplKeys, clip, record.Arena());
        case StyleKind_ZephiCut3D:
            return Fill(InitZephiCut3DUserData(record), kZephiCut3DKeys, clip, record.Arena());
        default:
            return;
    }
}

bool CaptureUserData(CaptureContext& context, ORVI_CLIP_VirtualCut& clip, const ENGINE_CLIP_INFO& info) {
    const auto* style = UserDataBeginning<StyleHeader>(info);
    if (style == nullptr) {
        // A record without a style header has nothing to store. That counts as success and adds no
        // extra data.
        return true;
    }
    // Added before the kind is looked at, so a kind that is not listed leaves the clip with an
    // entry that got no keys.
    ORVI_CLIP_EXTRA_DATA_EX& extraData = clip.m_extraData.emplace_back();
    switch (style->dwQplType) {
        case StyleKind_Plain:
            return Capture(info, kPlainKeys, extraData, context.Names());
        case StyleKind_Qpl:
            return Capture(info, kQplKeys, extraData, context.Names());
        case StyleKind_ZephiCut3D:
            // The result is dropped: a 3D cut counts as captured even when its block cannot be
            // had, while the other two kinds then give false.
            Capture(info, kZephiCut3DKeys, extraData, context.Names());
            return true;
        default:
            return true;
    }
}

}  // namespace orvi
