// The operations of `CORVIMgr` that turn a project text into another without building it.
#pragma once

#include <cstdint>

#include "base/text.h"
#include "manager/workspace.h"

namespace orvi {

/// Where the host wants the new text. It holds null and 0 until a convert succeeds.
struct TextOutput {
    char16_t** text;
    std::uint32_t* bytes;
};

HRESULT ConvertProjectXml(Workspace& work, std::uint32_t pack, TextView text, TextOutput output);
HRESULT ReloadProjectFromXml(Workspace& work, TextView text, TextOutput output);
HRESULT FixUpProjectXml(Workspace& work, TextView text, TextOutput output);
HRESULT RelocateProjectXml(Workspace& work, TextView text, TextOutput output);

}  // namespace orvi
