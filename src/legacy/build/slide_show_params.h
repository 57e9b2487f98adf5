// The extra data of an old template clip is a slide show: a block for each slide, and a last one for the
// script.
#pragma once

#include <span>

#include "base/bytes.h"
#include "base/name.h"
#include "engine/engine_clip_info.h"
#include "media/media_context.h"
#include "project/old_timeline.h"

namespace orvi {

inline constexpr Name kSlidePathParam = u"VIDEO_USER_DATA_QPLI_FILEPATH";
inline constexpr Name kSlideShowParam = u"VIDEO_USER_DATA_SCRIPT_BUFFER";
inline constexpr Name kSlideShowSizeParam = u"VIDEO_USER_DATA_SCRIPT_BUFFER_SIZE";

/// As many bytes of the script as its size says and the block holds.
Bytes SlideScriptFromParams(const ORVI_CLIP_EXTRA_DATA& block);

/// Gives the record its user data, and makes the images that the slides lack. False when one of them could not
/// be made. `extraData` is not empty.
[[nodiscard]] bool SlideShowFromParams(MediaContext& media, std::span<const ORVI_CLIP_EXTRA_DATA> extraData,
                                       CEngineClipInfo& record);

}  // namespace orvi
