#include "host/plug_in_instance.h"

namespace orvi {

PlugInInstance CreatePlugInInstance(PlugInHost* host, const char* effectId, PlugInRelease release) {
    PlugIn* plugIn = nullptr;
    if (host == nullptr || effectId == nullptr || Failed(host->CreatePlugIn(effectId, &plugIn))) {
        return nullptr;
    }
    return {plugIn, PlugInDeleter{host, release}};
}

}  // namespace orvi
