#pragma once

#include <memory>

#include "orvi/modules/plug_in_host.h"

namespace orvi {

struct PlugInDeleter {
    PlugInHost* host = nullptr;

    void operator()(PlugIn* plugIn) const {
        plugIn->Shutdown();
        host->DestroyPlugIn(plugIn);
    }
};

/// An instance of an effect, which is shut down and given back to its host when it goes.
using PlugInInstance = std::unique_ptr<PlugIn, PlugInDeleter>;

/// Empty without a host, without an identifier, or when the host makes no instance.
PlugInInstance CreatePlugInInstance(PlugInHost* host, const char* effectId);

}  // namespace orvi
