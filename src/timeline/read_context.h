#pragma once

#include <cstdint>
#include <functional>

#include "base/load_budget.h"
#include "base/name.h"

namespace orvi {

/// What reading a timeline, of either form, needs from the project that it belongs to.
struct TimelineReadContext {
    /// Keeps the names of the parameters, so it must outlive them.
    NamePool& names;
    /// Told the library reference of every clip, nested ones too, in the order in which their elements begin.
    std::function<void(std::int32_t idRef)> noteClip;
    /// Pays for the records that are read.
    LoadBudget& budget;
};

}  // namespace orvi
