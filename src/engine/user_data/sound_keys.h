#pragma once

#include "engine/user_data/key_table.h"
#include "orvi/engine/user_data.h"

namespace orvi {

/// The alias and the speed factor, which audio and SmartSound clips of every project version have.
extern const KeyTable<AudioUserData> kSoundKeys;

// Old projects have these too, and the last two without an index.
inline constexpr Name kAudioReverseKey = u"AUDIO_REVERSE_FLAG";
inline constexpr Name kNoiseTypeKey = u"AUDIO_NOICE_REDUCE_TYPE";
inline constexpr Name kNoiseStrengthKey = u"AUDIO_NOICE_REDUCE_STRENGTH";

}  // namespace orvi
