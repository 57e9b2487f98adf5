// Whether the sound of a video clip is heard. A sound that is not there counts as muted.
#pragma once

#include <cstddef>
#include <cstdint>

#include "project/old_timeline.h"

namespace orvi {

class TrackRegistry;

// The track that holds the sound, or null.
const ORVI_TRACK* FindMainAudioTrack(const ORVI_TIMELINE& timeline, bool trackA);
/// The sound of an overlay is the track of the first audio composite that has that engine track in `registry`.
const ORVI_TRACK* FindPairedAudioTrack(const ORVI_TIMELINE& timeline, const TrackRegistry& registry,
                                       std::int32_t engineTrack);

bool IsAudioMuted(const ORVI_TRACK* track, std::size_t clip);

}  // namespace orvi
