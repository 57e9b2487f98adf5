/*
 * Creates correction objects for still images from two modules, which are kept once loaded. A load
 * that fails is tried again at the next request.
 */
#include "host/image_modules.h"

#include "host/module_paths.h"
#include "platform/file_system.h"
#include "platform/folders.h"
#include "platform/path.h"

namespace orvi {

ModuleObject<AutoFixHost> ImageModules::CreateAutoFixHost() {
    if (!m_autoFix) {
        const Text path = ConcatPath(ZephiModuleFolder(), AutoFixHost::kModuleName);
        // Must stand before the load, so that the executable's folder is the current one while the
        // module loads.
        const CurrentFolderScope besideExecutable(ExecutableFolder());
        m_autoFix = Module::Load(path);
    }
    return ModuleObject<AutoFixHost>(m_autoFix);
}

InterfacePtr<IQuistelEnhancer> ImageModules::CreateEnhancer() {
    return Query<IQuistelEnhancer>(CreateQuistelObject(IQuistelEnhancer::kClassId).Get());
}

InterfacePtr<IQuistelRefocus> ImageModules::CreateRefocus() {
    return Query<IQuistelRefocus>(CreateQuistelObject(IQuistelRefocus::kClassId).Get());
}

InterfacePtr<IUnknown> ImageModules::CreateQuistelObject(const GUID& classId) {
    if (!m_quistel) {
        m_quistel = Module::Load(SiblingModulePath(kQuistelModuleName));
    }
    InterfacePtr<IUnknown> object;
    // If the export is not found, the object stays empty.
    if (const auto create = m_quistel.Find<QuistelCreateFunction>(kQuistelCreateExport)) {
        create(classId, object.Receive());
    }
    return object;
}

}  // namespace orvi
