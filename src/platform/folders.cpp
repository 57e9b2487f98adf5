/*
 * Finds the well-known folders from environment variables, from /proc and from the dynamic loader.
 * Nothing is cached, so each call sees the environment as it is then. Native bytes pass through
 * `FromNative` before they are handled as paths, and an empty text stands for no folder
 * throughout.
 */
#include "platform/folders.h"

#include <climits>
#include <cstdlib>

#include <dlfcn.h>
#include <link.h>

#include "platform/native_text.h"
#include "platform/path.h"

namespace orvi {
namespace {

/// Empty when the variable is not set.
Text FolderFromVariable(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable and an empty one give the same empty text, so a fallback applies to both.
    Text folder = FromNative(value != nullptr ? value : "");
    // "/tmp//" becomes "/tmp", while a lone "/" stays, since without it the root would look like
    // no folder.
    while (folder.size() > 1 && folder.back() == u'/') {
        folder.pop_back();
    }
    return folder;
}

Text FolderFromVariable(const char* name, TextView fallback) {
    const Text folder = FolderFromVariable(name);
    return folder.empty() ? Text(fallback) : folder;
}

/// The XDG rules count a relative folder as none.
Text UserFolder(const char* variable, TextView belowHome) {
    // A relative value is ignored and the folder below HOME is used instead.
    Text folder = FolderFromVariable(variable);
    if (folder.starts_with(u'/')) {
        return folder;
    }
    const Text home = FolderFromVariable("HOME");
    return home.empty() ? Text() : JoinPath(home, belowHome);
}

Text RealFolderOf(const char* file) {
    char path[PATH_MAX];
    // `realpath` needs an existing file and follows its links; when it fails the folder is empty.
    return realpath(file, path) != nullptr ? Text(ParentOf(FromNative(path))) : Text();
}

}  // namespace

Text ExecutableFolder() {
    return RealFolderOf("/proc/self/exe");
}

Text OwnModuleFolder() {
    Dl_info symbol{};
    link_map* module = nullptr;
    // The address of this very function picks the module, so the code has to be linked into the
    // library that is asked about.
    if (dladdr1(reinterpret_cast<void*>(&OwnModuleFolder), &symbol, reinterpret_cast<void**>(&module),
                RTLD_DL_LINKMAP) == 0) {
        return {};
    }
    // The executable is the module without a name.
    if (*module->l_name == '\0') {
        return ExecutableFolder();
    }
    const Text path = FromNative(module->l_name);
    // The loader may keep the name as it was given to it, and a relative one has to be resolved
    // first. An absolute one is used as it stands, with its links not followed.
    return IsRelativePath(path) ? RealFolderOf(module->l_name) : Text(ParentOf(path));
}

Text ProgramFilesFolder() {
    return FolderFromVariable("ORVI_PROGRAM_FILES", u"/opt");
}

Text ApplicationDataFolder() {
    return UserFolder("XDG_DATA_HOME", u".local/share");
}

Text ConfigurationFolder() {
    return UserFolder("XDG_CONFIG_HOME", u".config");
}

Text TemporaryFolder() {
    return FolderFromVariable("TMPDIR", u"/tmp");
}

}  // namespace orvi
