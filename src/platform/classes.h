// Creating objects by their class identifier.
#pragma once

#include <vector>

#include "base/interface_ptr.h"
#include "orvi/types.h"
#include "platform/module.h"

namespace orvi {

/// Asks the host process's "DllGetClassObject" for a class, then the module that the registry value
/// CLSID\{...}\InprocServer32 names. Factories are kept, since an object is made for every clip.
class ClassFactories {
public:
    HRESULT CreateInstance(const GUID& classId, const GUID& iid, void** object);

    /// Empty when the class or the interface is not available.
    template <class Interface>
    InterfacePtr<Interface> Create(const GUID& classId) {
        InterfacePtr<Interface> object;
        CreateInstance(classId, Interface::kIid, object.ReceiveVoid());
        return object;
    }

    /// Asks `module`, which may be empty, before the usual places.
    template <class Interface>
    InterfacePtr<Interface> CreateObjectFromModule(const GUID& classId, const Module& module) {
        InterfacePtr<Interface> object;
        if (const InterfacePtr<IClassFactory> factory = FactoryOf(classId, module)) {
            factory->CreateInstance(nullptr, Interface::kIid, object.ReceiveVoid());
        }
        return object ? object : Create<Interface>(classId);
    }

private:
    struct Entry {
        GUID classId;
        InterfacePtr<IClassFactory> factory;
    };

    static InterfacePtr<IClassFactory> FactoryOf(const GUID& classId, const Module& module);
    InterfacePtr<IClassFactory> FindFactory(const GUID& classId);

    std::vector<Entry> m_factories;
};

}  // namespace orvi
