#pragma once

#include <utility>

#include "platform/module.h"

namespace orvi {

/// An object that a module's export made, with that module, which stays loaded until the object is released.
/// `Service` names the exports; one without `kReleaseExport` lives as long as its module.
template <class Service>
class ModuleObject {
public:
    ModuleObject() = default;

    /// Holds no object when the module is empty, lacks the export or makes none.
    template <class... Arguments>
    explicit ModuleObject(Module module, Arguments... arguments) : m_module(std::move(module)) {
        if (const auto create = m_module.Find<typename Service::CreateFunction>(Service::kCreateExport)) {
            m_object = create(arguments...);
        }
    }

    ModuleObject(ModuleObject&& other) noexcept
        : m_module(std::move(other.m_module)), m_object(std::exchange(other.m_object, nullptr)) {}

    ModuleObject& operator=(ModuleObject other) noexcept {
        std::swap(m_module, other.m_module);
        std::swap(m_object, other.m_object);
        return *this;
    }

    ~ModuleObject() {
        if constexpr (requires { Service::kReleaseExport; }) {
            const auto release = m_module.Find<typename Service::ReleaseFunction>(Service::kReleaseExport);
            if (m_object != nullptr && release != nullptr) {
                release(m_object);
            }
        }
    }

    bool HasModule() const { return static_cast<bool>(m_module); }

    Service* Get() const { return m_object; }
    Service* operator->() const { return m_object; }
    Service& operator*() const { return *m_object; }
    explicit operator bool() const { return m_object != nullptr; }

private:
    Module m_module;
    Service* m_object = nullptr;
};

}  // namespace orvi
