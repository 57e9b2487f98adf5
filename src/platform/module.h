#pragma once

#include <memory>

#include "base/text.h"

namespace orvi {

/// A loaded module. Copies share it, and the last one to go unloads it.
class Module {
public:
    Module() = default;

    /// Empty when the module does not load. A bare name is tried in the executable's folder first and then on
    /// the system's search path, never in the current folder; any other relative path starts from the
    /// executable's folder.
    static Module Load(TextView path);

    /// The host process itself.
    static Module HostProcess();

    /// Leaves the module in the process for good.
    void KeepLoaded();

    /// The exported function, or null; also null for an empty module.
    template <class Function>
    Function* Find(const char* name) const {
        return reinterpret_cast<Function*>(FindSymbol(name));
    }

    explicit operator bool() const { return m_handle != nullptr; }

private:
    struct Handle;

    static Module Open(const char* nativePath);
    void* FindSymbol(const char* name) const;

    std::shared_ptr<Handle> m_handle;
};

}  // namespace orvi
