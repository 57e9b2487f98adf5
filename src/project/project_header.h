#pragma once

#include <cstdint>
#include <span>

#include "base/text.h"
#include "orvi/types.h"

namespace orvi {

/// Stores the major version of a project text and, as far as they are given as numbers, the two parts of its
/// aspect ratio. E_INVALIDARG when the text does not parse.
HRESULT PeekProjectHeader(TextView text, std::span<std::uint32_t, 3> header);

}  // namespace orvi
