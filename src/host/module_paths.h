// Where the application keeps its modules.
#pragma once

#include "base/text.h"

namespace orvi {

/// A file or folder in HOVdlls beside the executable.
Text SiblingModulePath(TextView name);

/// The folder of the auto-fix module with a trailing separator; empty when it does not exist.
Text ZephiModuleFolder();

/// The folder whose sub-folders hold the template plug-ins.
Text TemplatePlugInFolder();

}  // namespace orvi
