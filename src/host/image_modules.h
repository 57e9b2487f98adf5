#pragma once

#include "base/interface_ptr.h"
#include "host/module_object.h"
#include "orvi/modules/auto_fix_host.h"
#include "orvi/modules/quistel.h"
#include "platform/module.h"

namespace orvi {

/// The two modules that correct still images, each loaded on first use. What they make is for one image and
/// must not outlive this object; it is empty when its module is missing.
class ImageModules {
public:
    ModuleObject<AutoFixHost> CreateAutoFixHost();
    InterfacePtr<IQuistelEnhancer> CreateEnhancer();
    InterfacePtr<IQuistelRefocus> CreateRefocus();

private:
    InterfacePtr<IUnknown> CreateQuistelObject(const GUID& classId);

    Module m_autoFix;
    Module m_quistel;
};

}  // namespace orvi
