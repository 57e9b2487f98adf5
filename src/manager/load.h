// The load operations of `CORVIMgr`.
#pragma once

#include <cstdint>

#include "base/text.h"
#include "manager/workspace.h"

namespace orvi {

// `CORVIImpl` tests `path` for null before it calls, and turns the host's 32-bit `snap` into this
// bool, so 2 counts as true just like 1.
HRESULT LoadProject(Workspace& work, TextView path, bool snap, std::uint32_t frameRateCode);
HRESULT LoadProjectText(Workspace& work, TextView text, bool snap, std::uint32_t frameRateCode);
// `timeline` is signed here although the host passes it unsigned.
HRESULT LoadProjectToTimeline(Workspace& work, TextView path, std::int32_t timeline);
HRESULT LoadProjectTextToTimeline(Workspace& work, TextView text, std::int32_t timeline);
HRESULT LoadKeyframeSetting(Workspace& work, TextView path, std::int32_t timeline);
HRESULT LoadProjectInfo(Workspace& work, TextView text);

}  // namespace orvi
