// Base64 with padding and without line breaks.
#pragma once

#include "base/bytes.h"
#include "base/text.h"

namespace orvi {

Text Base64Encode(ByteView bytes);

/// The input ends at the first character outside the alphabet.
Bytes Base64Decode(TextView text);

}  // namespace orvi
