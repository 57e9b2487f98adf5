#include "host/module_paths.h"

#include "platform/file_system.h"
#include "platform/folders.h"
#include "platform/path.h"

namespace orvi {

Text SiblingModulePath(TextView name) {
    return JoinPath(JoinPath(ExecutableFolder(), u"HOVdlls"), name);
}

Text ZephiModuleFolder() {
    const Text folder = JoinPath(ExecutableFolder(), u"runtime\\zephiModule");
    return IsFolder(folder) ? WithTrailingSeparator(folder) : Text();
}

Text TemplatePlugInFolder() {
    return JoinPath(ProgramFilesFolder(), u"Brivantel\\Shared Files\\TemplatePlugIn");
}

}  // namespace orvi
