#pragma once

#include <cstdint>

#include "engine/clip_arena.h"

namespace orvi {

/// Old projects hold one value where a record has key frames. Makes the array a single zeroed key, and gives
/// it.
template <class Frame>
Frame& MakeOneKey(std::uint32_t& count, Frame*& keys, ClipArena& arena) {
    keys = &arena.Make<Frame>();
    count = 1;
    return *keys;
}

}  // namespace orvi
