#pragma once

#include <utility>

#include "orvi/types.h"

namespace orvi {

/// Owns one reference to a reference-counted interface.
template <class Interface>
class InterfacePtr {
public:
    InterfacePtr() = default;
    InterfacePtr(const InterfacePtr& other) : InterfacePtr(Share(other.m_object)) {}
    InterfacePtr(InterfacePtr&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    ~InterfacePtr() { Reset(); }

    InterfacePtr& operator=(InterfacePtr other) noexcept {
        std::swap(m_object, other.m_object);
        return *this;
    }

    /// Takes over the caller's reference.
    static InterfacePtr Adopt(Interface* object) {
        InterfacePtr pointer;
        pointer.m_object = object;
        return pointer;
    }

    /// Adds a reference of its own.
    static InterfacePtr Share(Interface* object) {
        if (object != nullptr) {
            object->AddRef();
        }
        return Adopt(object);
    }

    void Reset() {
        if (m_object != nullptr) {
            std::exchange(m_object, nullptr)->Release();
        }
    }

    /// Empties the pointer and gives its address, for a call that hands out a reference.
    Interface** Receive() {
        Reset();
        return &m_object;
    }

    void** ReceiveVoid() { return reinterpret_cast<void**>(Receive()); }

    Interface* Get() const { return m_object; }
    Interface* operator->() const { return m_object; }
    Interface& operator*() const { return *m_object; }
    explicit operator bool() const { return m_object != nullptr; }

private:
    Interface* m_object = nullptr;
};

/// Another interface of an object; empty when there is no object or it does not offer the interface.
template <class Interface>
InterfacePtr<Interface> Query(IUnknown* object) {
    InterfacePtr<Interface> result;
    if (object != nullptr) {
        object->QueryInterface(Interface::kIid, result.ReceiveVoid());
    }
    return result;
}

}  // namespace orvi
