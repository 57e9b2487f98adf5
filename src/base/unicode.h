// Between UTF-8 and UTF-16. Whatever is ill-formed becomes U+FFFD.
#pragma once

#include <string>
#include <string_view>

#include "base/text.h"

namespace orvi {

Text FromUtf8(std::string_view text);
std::string ToUtf8(TextView text);

}  // namespace orvi
