// Reference-counted objects, and the factories that serve them.
#pragma once

#include <cstdint>

#include "kit/journal.h"
#include "orvi/types.h"

namespace orvi::standin {

/// Implements IUnknown for a class that offers the listed interfaces.
template <class First, class... Others>
class Counted : public First, public Others... {
public:
    HRESULT QueryInterface(const GUID& iid, void** object) final {
        *object = iid == IUnknown::kIid || iid == First::kIid ? static_cast<First*>(this) : nullptr;
        ((*object = iid == Others::kIid ? static_cast<Others*>(this) : *object), ...);
        if (*object == nullptr) {
            return E_NOINTERFACE;
        }
        AddRef();
        return S_OK;
    }

    std::uint32_t AddRef() final { return ++m_references; }

    std::uint32_t Release() final {
        const std::uint32_t left = --m_references;
        if (left == 0) {
            delete this;
        }
        return left;
    }

protected:
    virtual ~Counted() = default;

private:
    std::uint32_t m_references = 1;
};

/// Stores the only reference to a new object in `*object`.
template <class Class>
HRESULT NewObject(const GUID& iid, void** object) {
    auto* const made = new Class;
    const HRESULT result = made->QueryInterface(iid, object);
    made->Release();
    return result;
}

template <class Class>
class Factory final : public Counted<IClassFactory> {
public:
    HRESULT CreateInstance(IUnknown*, const GUID& iid, void** object) override {
        return NewObject<Class>(iid, object);
    }
};

/// The body of "DllGetClassObject" for a module that serves the listed classes.
template <class... Classes>
HRESULT GetClassObject(const GUID& classId, const GUID& iid, void** factory) {
    *factory = nullptr;
    HRESULT result = E_CLASS_NOT_AVAILABLE;
    if (!IsAbsent()) {
        ((result = classId == Classes::kClassId ? NewObject<Factory<Classes>>(iid, factory) : result), ...);
    }
    return result;
}

}  // namespace orvi::standin
