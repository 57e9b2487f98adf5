// 8-bit text in the ANSI code page: CP1252, unless $ORVI_ANSI_CODE_PAGE names another.
#pragma once

#include <string>
#include <string_view>

#include "base/text.h"

namespace orvi {

Text AnsiToWide(std::string_view text);

/// A character that the code page lacks becomes '?'.
std::string WideToAnsi(TextView text);

}  // namespace orvi
