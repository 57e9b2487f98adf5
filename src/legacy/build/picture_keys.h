// The stored parameters that a clip of the main video and a slide of a template have in common.
#pragma once

#include "base/name.h"
#include "engine/user_data/key_rules.h"
#include "orvi/engine/user_data.h"

namespace orvi {

/// `Block` converts to a `VideoUserData`.
template <class Block>
inline constexpr Key<Block> kPictureRows[9] = {
    {u"VIDEO_USER_DATA_ALIAS", Field<&VideoUserData::szAlias>()},
    {u"VIDEO_USER_DATA_AUTOFIX_FLAG", Field<&VideoUserData::dwAutoFixFlag>()},
    {u"VIDEO_USER_DATA_ZEPHI_MOTION_X_COORD", Field<&VideoUserData::fFocusX>()},
    {u"VIDEO_USER_DATA_ZEPHI_MOTION_Y_COORD", Field<&VideoUserData::fFocusY>()},
    {u"VIDEO_USER_DATA_ZEPHI_MOTION_WIDTH", Field<&VideoUserData::fFocusWidth>()},
    {u"VIDEO_USER_DATA_ZEPHI_MOTION_HEIGHT", Field<&VideoUserData::fFocusHeight>()},
    {u"VIDEO_USER_DATA_ZEPHI_MOTION_STYLE", Field<&VideoUserData::dwMotionStyle>()},
    {u"VIDEO_USER_DATA_ZEPHI_REFOCUS_LEVEL", Field<&VideoUserData::dwZephiFocusLevel>()},
    {u"VIDEO_USER_DATA_STABILIZER_LEVEL", Field<&VideoUserData::dwZephiFixStabilizerLevel>()},
};

// Each of the two reads these by a rule of its own.
inline constexpr Name kOriginalFileParam = u"VIDEO_USER_DATA_ORI_FILENAME";
inline constexpr Name kImageResizeParam = u"VIDEO_USER_DATA_IMAGE_RESIZE";
inline constexpr Name kAutoSetFocusParam = u"VIDEO_USER_DATA_AUTO_SET_FOCUS";
inline constexpr Name kZephiEffectNameParam = u"ORVI_VIDEO_USER_DATA_ZEPHIEFFECT_NAME";

}  // namespace orvi
