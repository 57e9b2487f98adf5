// The registry is a folder tree with one UTF-8 file per value: $XDG_CONFIG_HOME/orvi/registry/ for the user,
// and orvi/registry/ under $XDG_CONFIG_DIRS for the machine.
#pragma once

#include <optional>

#include "base/text.h"
#include "orvi/types.h"

namespace orvi {

/// The text of a value, without a trailing line end. Keys and names are matched without regard to case.
std::optional<Text> ReadRegistryValue(HKEY root, TextView key, TextView name);

}  // namespace orvi
