// fmt on wide text.
#pragma once

#include <fmt/xchar.h>

#include "base/text.h"

namespace orvi {

/// As in `Format(u"{}|{:04}", path, number)`. Pass texts as `Text` or `TextView`.
template <class... Arguments>
Text Format(TextView pattern, const Arguments&... arguments) {
    return fmt::format(pattern, arguments...);
}

}  // namespace orvi
