// The operations of `CORVIMgr` that capture a project and save it.
#pragma once

#include <cstdint>

#include "base/text.h"
#include "manager/workspace.h"

namespace orvi {

HRESULT NewProject(Workspace& work);
HRESULT NewLegacyProject(Workspace& work);
HRESULT SaveProjectFile(Workspace& work, TextView path);
HRESULT SaveKeyframeSetting(Workspace& work, TextView path, std::int32_t timeline);

}  // namespace orvi
