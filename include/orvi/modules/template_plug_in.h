// Template plug-ins: the modules "*.dll" in the sub-folders of "Brivantel\Shared Files\TemplatePlugIn" under
// the program files folder. A project names a plug-in by its signature. The manager loads each module once, to
// read that signature, and tells the engine the path of the one that a clip needs.
#pragma once

#include "orvi/types.h"

namespace orvi {

inline constexpr char kGetSignatureExport[] = "GetSignature";

/// Stores the plug-in's signature, which is `IUnknown::kIid` before the call.
using GetSignatureFunction = void(GUID* signature);

}  // namespace orvi
