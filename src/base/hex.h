// Byte blocks as pairs of lower-case hexadecimal digits.
#pragma once

#include "base/bytes.h"
#include "base/text.h"

namespace orvi {

Text HexEncode(ByteView bytes);

/// Stored projects rely on the reading: a character below 'a' counts as its low four bits, so upper-case
/// letters are no digits, and any other as its code minus 87. An odd last character is dropped.
Bytes HexDecode(TextView text);

}  // namespace orvi
