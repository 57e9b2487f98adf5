// The names of a key family: a base name, an underscore and the index of the key.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/name.h"
#include "base/text.h"

namespace orvi {

Name IndexedName(NamePool& names, TextView base, std::size_t index);

/// The text before the last underscore; the whole name when nothing stands before one.
TextView KeyBaseOf(TextView name);

/// The number after the last underscore, or that of the whole name when it has none.
std::int32_t KeyIndexOf(TextView name);

}  // namespace orvi
