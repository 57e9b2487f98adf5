// Serving classes from a module.
#pragma once

#include "orvi/types.h"
#include "standin/engine/object.h"
#include "standin/modules/kit/journal.h"

namespace orvi::standin {

template <class Class>
class Factory final : public Object<IClassFactory> {
public:
    HRESULT CreateInstance(IUnknown*, const GUID& iid, void** object) override {
        return Make<Class>()->QueryInterface(iid, object);
    }
};

/// The body of "DllGetClassObject" for a module that serves the listed classes.
template <class... Classes>
HRESULT GetClassObject(const GUID& classId, const GUID& iid, void** factory) {
    *factory = nullptr;
    if (!IsAbsent()) {
        ((classId == Classes::kClassId ? Make<Factory<Classes>>()->QueryInterface(iid, factory) : S_FALSE),
         ...);
    }
    return *factory != nullptr ? S_OK : E_CLASS_NOT_AVAILABLE;
}

}  // namespace orvi::standin
