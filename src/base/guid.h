// GUIDs as text.
#pragma once

#include "base/text.h"
#include "orvi/types.h"

namespace orvi {

/// Upper case, without braces.
Text GuidToText(const GUID& guid);

/// Takes digits of either case and no braces; the zero GUID unless all eleven fields are there.
GUID TextToGuid(TextView text);

}  // namespace orvi
