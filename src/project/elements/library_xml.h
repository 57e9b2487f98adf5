// The LIBRARY element, its slots and their objects.
#pragma once

#include "base/load_budget.h"
#include "project/media_library.h"
#include "xml/node.h"
#include "xml/writer.h"

namespace orvi {

inline constexpr std::string_view kLibraryElement = "LIBRARY";

/// Adds to what the library holds.
void ReadLibrary(XmlNode element, MediaLibrary& library, LoadBudget& budget);

/// A packed project names its files without their folders.
void WriteLibrary(XmlWriter& writer, const MediaLibrary& library, bool packed);

}  // namespace orvi
