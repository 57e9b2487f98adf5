#pragma once

#include "engine/user_data/key_table.h"
#include "orvi/engine/clip_info.h"
#include "orvi/engine/user_data.h"

namespace orvi {

/// The keys of a video record's own fields. They are written before those of its block.
extern const KeyTable<VideoClipPart> kVideoRecordKeys;

extern const KeyTable<VideoUserData> kVideoUserDataKeys;

/// Those of them that the picture of a slide show has.
extern const KeyTable<VideoUserData> kSlideUserDataKeys;

/// Auto focus needs the original file, as its key says: without one it is off, also in a slide whose keys left
/// it at its default, so that a load of the saved slide show gives what the engine held.
void SettleAutoSetFocus(VideoUserData& data);

/// Its value is not read. Where it stands, the stabilizer's keys take the level of the block.
inline constexpr Name kStabilizerToleranceKey = u"VIDEO_STABLIZER_TOLERANCE";

}  // namespace orvi
