#pragma once

#include <string>
#include <string_view>

namespace orvi::standin {

/// Half a surrogate pair becomes U+FFFD.
std::string ToUtf8(std::u16string_view text);

}  // namespace orvi::standin
