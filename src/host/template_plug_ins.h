#pragma once

#include <optional>
#include <vector>

#include "base/text.h"
#include "orvi/types.h"

namespace orvi {

/// The installed template plug-ins. Their folder is scanned once, by the first question.
class TemplatePlugIns {
public:
    /// The path of the first plug-in found with a signature; empty when there is none.
    Text FindTemplatePlugIn(const GUID& signature);

    /// The scan's own spelling of a module path; empty when the scan found no such plug-in. A path from a
    /// project must pass through here, so that a project file never chooses which code is loaded.
    Text FindScannedModule(TextView path);

private:
    struct Installed {
        GUID signature;
        Text path;
    };

    const std::vector<Installed>& ScanTemplatePlugIns();

    std::optional<std::vector<Installed>> m_installed;
};

}  // namespace orvi
