#pragma once

#include <cstdint>
#include <functional>

#include "base/load_budget.h"
#include "base/name.h"
#include "orvi/types.h"

namespace orvi {

/// What reading a timeline, of either form, needs from the project that it belongs to.
struct TimelineReadContext {
    /// Keeps the names of the parameters, so it must outlive them.
    NamePool& names;
    /// Told the library reference of every clip, nested ones too, in the order in which their elements begin.
    std::function<void(std::int32_t idRef)> noteClip;
    /// Pays for the records that are read.
    LoadBudget& budget;
    /// Told of each CLIP of a TRACK that is left out whole, so that the host can hear where it stood: the
    /// track's place among the TRACK elements of its TIMELINE, from 0, and the clip's START as stored.
    std::function<void(std::uint32_t track, Time start)> noteLeftOutClip = nullptr;
};

}  // namespace orvi
