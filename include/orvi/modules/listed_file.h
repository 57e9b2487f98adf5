#pragma once

#include "orvi/types.h"

namespace orvi {

/// One entry of a list of files that the manager and a module exchange.
struct ListedFile {
    char16_t szPath[kFieldSize] = {};
};
static_assert(sizeof(ListedFile) == 520);

}  // namespace orvi
