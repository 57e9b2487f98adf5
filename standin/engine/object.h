// Reference counting for the stand-in objects, and for those that tests write.
#pragma once

#include <cstdint>
#include <utility>

#include "orvi/types.h"
#include "standin/engine/call_log.h"

namespace orvi::standin {

/// Implements IUnknown for an object with the given interfaces. It begins with one reference, so it may also
/// live on the stack or in another object.
template <class First, class... Others>
class Object : public First, public Others... {
public:
    Object() = default;
    /// A copy has references of its own.
    Object(const Object& /*other*/) : First(), Others()... {}
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    HRESULT QueryInterface(const GUID& iid, void** object) override {
        *object = Calls().IsWithheld(iid) ? nullptr : Find(iid);
        if (*object == nullptr) {
            return E_NOINTERFACE;
        }
        AddRef();
        return S_OK;
    }

    std::uint32_t AddRef() override { return ++m_references; }

    // Not inlined: the compiler cannot tell that an object on the stack never loses its last reference.
    [[gnu::noinline]] std::uint32_t Release() override {
        const std::uint32_t remaining = --m_references;
        if (remaining == 0) {
            delete this;
        }
        return remaining;
    }

    std::uint32_t References() const { return m_references; }
    IUnknown* Unknown() { return static_cast<First*>(this); }

private:
    void* Find(const GUID& iid) {
        void* found = iid == First::kIid || iid == IUnknown::kIid ? static_cast<First*>(this) : nullptr;
        ((found = iid == Others::kIid ? static_cast<Others*>(this) : found), ...);
        return found;
    }

    std::uint32_t m_references = 1;
};

/// Owns one reference.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(const Ref& other) : Ref(Share(other.m_object)) {}
    Ref(Ref&& other) noexcept : m_object(other.Detach()) {}

    // The analyzer loses count of a reference that QueryInterface hands out through a `void**`.
    ~Ref() {
        if (m_object != nullptr) {
            m_object->Release();
        }
    }  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks)

    Ref& operator=(Ref other) noexcept {
        std::swap(m_object, other.m_object);
        return *this;
    }

    /// Takes over the caller's reference.
    static Ref Adopt(T* object) {
        Ref ref;
        ref.m_object = object;
        return ref;
    }

    /// Adds a reference of its own.
    static Ref Share(T* object) {
        if (object != nullptr) {
            object->AddRef();
        }
        return Adopt(object);
    }

    /// Hands the reference to the caller.
    T* Detach() { return std::exchange(m_object, nullptr); }

    T* Get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    explicit operator bool() const { return m_object != nullptr; }

private:
    T* m_object = nullptr;
};

template <class T, class... Arguments>
Ref<T> Make(Arguments&&... arguments) {
    return Ref<T>::Adopt(new T(std::forward<Arguments>(arguments)...));
}

/// The end of a getter.
template <class T>
HRESULT Give(T* out, const std::type_identity_t<T>& value) {
    if (out == nullptr) {
        return E_POINTER;
    }
    *out = value;
    return S_OK;
}

/// A whole getter of one value.
template <class T>
HRESULT LoggedGet(std::string_view name, T* out, const std::type_identity_t<T>& value) {
    return Calls().Fails(name) ? E_FAIL : Give(out, value);
}

/// A whole setter of one value.
template <class T>
HRESULT LoggedSet(std::string_view name, T& target, const std::type_identity_t<T>& value) {
    return Calls().Fails(name, value) ? E_FAIL : Give(&target, value);
}

}  // namespace orvi::standin
