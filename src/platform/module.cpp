/*
 * Loads shared libraries and shares one `dlopen` handle among the copies of a `Module`. `Load`
 * decides which file or name may be tried, and `Open` does the loading and turns a failure into an
 * empty module. So a module that has a handle also has a library.
 */
#include "platform/module.h"

#include <dlfcn.h>

#include "platform/folders.h"
#include "platform/native_path.h"
#include "platform/native_text.h"
#include "platform/path.h"

namespace orvi {

struct Module::Handle {
    explicit Handle(const char* nativePath) : library(dlopen(nativePath, RTLD_NOW | RTLD_LOCAL)) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    ~Handle() {
        // The library is null when `dlopen` failed, and `dlclose` must not be given that.
        if (library != nullptr && !keepLoaded) {
            dlclose(library);
        }
    }

    void* library;
    bool keepLoaded = false;
};

Module Module::Load(TextView path) {
    // A NUL inside the path would end the native string early and name another file.
    if (path.empty() || path.find(u'\0') != TextView::npos) {
        return {};
    }
    const Text fullPath = IsRelativePath(path) ? JoinPath(ExecutableFolder(), path) : Text(path);
    // `dlopen` searches the system's path for a name without a slash, so only an absolute path
    // counts as a file found here.
    if (const Located file = Locate(fullPath); file.IsFile() && file.path.starts_with('/')) {
        return Open(file.path.c_str());
    }
    // "a.so" may still be found by the system's search, but "sub/a.so" may not and gives an empty
    // module.
    return FileNameOf(path) == path ? Open(ToNative(path).c_str()) : Module();
}

Module Module::HostProcess() {
    return Open(nullptr);
}

void Module::KeepLoaded() {
    if (m_handle) {
        // The flag sits in the shared handle, so it holds for every copy, whichever goes last.
        m_handle->keepLoaded = true;
    }
}

Module Module::Open(const char* nativePath) {
    Module module;
    module.m_handle = std::make_shared<Handle>(nativePath);
    return module.m_handle->library != nullptr ? module : Module();
}

void* Module::FindSymbol(const char* name) const {
    return m_handle ? dlsym(m_handle->library, name) : nullptr;
}

}  // namespace orvi
