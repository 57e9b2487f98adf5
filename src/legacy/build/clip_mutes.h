// Whether the sound of a video clip is heard. A sound that is not there counts as muted.
#pragma once

#include <cstddef>
#include <cstdint>

#include "project/old_timeline.h"

namespace orvi {

// The track that holds the sound, or null.
const ORVI_TRACK* FindMainAudioTrack(const ORVI_TIMELINE& timeline, bool trackA);
const ORVI_TRACK* FindPairedAudioTrack(const ORVI_TIMELINE& timeline, std::int32_t trackId);

bool IsAudioMuted(const ORVI_TRACK* track, std::size_t clip);

}  // namespace orvi
