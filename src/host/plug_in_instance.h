#pragma once

#include <memory>

#include "orvi/modules/plug_in_host.h"

namespace orvi {

/// How an instance goes back to its host: each operation that makes one says whether it is shut down first.
enum class PlugInRelease {
    DestroyOnly,
    ShutDownFirst,
};

struct PlugInDeleter {
    PlugInHost* host = nullptr;
    PlugInRelease release = PlugInRelease::ShutDownFirst;

    void operator()(PlugIn* plugIn) const {
        if (release == PlugInRelease::ShutDownFirst) {
            plugIn->Shutdown();
        }
        host->DestroyPlugIn(plugIn);
    }
};

/// An instance of an effect, which is given back to its host when it goes.
using PlugInInstance = std::unique_ptr<PlugIn, PlugInDeleter>;

/// Empty without a host, without an identifier, or when the host makes no instance.
PlugInInstance CreatePlugInInstance(PlugInHost* host, const char* effectId, PlugInRelease release);

}  // namespace orvi
