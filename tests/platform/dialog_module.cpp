// A real module for the tests. It serves the open-file dialog, which picks "/picked/" + the pattern, or is
// cancelled when the pattern is empty.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "orvi/dialog.h"

namespace orvi {
namespace {

// Counts refused requests too, since it goes up before the class is compared.
int g_factoryRequests = 0;

template <class Interface>
class Singleton : public Interface {
public:
    // Knows the identifier of `Interface` only; any other sets the pointer to null and fails.
    HRESULT QueryInterface(const GUID& iid, void** object) override {
        *object = iid == Interface::kIid ? static_cast<Interface*>(this) : nullptr;
        return *object != nullptr ? S_OK : E_NOINTERFACE;
    }

    // The objects are parts of the static factory below, so the counts mean nothing and no Release
    // deletes.
    std::uint32_t AddRef() override { return 1; }
    std::uint32_t Release() override { return 1; }
};

class Dialog final : public Singleton<IOpenFileDialog> {
public:
    HRESULT Show(const char16_t* /*filterDescription*/, const char16_t* filterPattern,
                 char16_t** path) override {
        // S_FALSE is not a failure code, and `path` stays untouched, so callers must tell it from
        // S_OK before they read the path.
        if (*filterPattern == u'\0') {
            return S_FALSE;
        }
        const std::u16string picked = std::u16string(u"/picked/") + filterPattern;
        *path = static_cast<char16_t*>(std::calloc(picked.size() + 1, sizeof(char16_t)));
        // Only the characters are copied; the extra unit that calloc zeroed ends the string.
        std::copy(picked.begin(), picked.end(), *path);
        return S_OK;
    }
};

class Factory final : public Singleton<IClassFactory> {
public:
    HRESULT CreateInstance(IUnknown* /*outer*/, const GUID& iid, void** object) override {
        // Each call hands out the same dialog.
        return m_dialog.QueryInterface(iid, object);
    }

private:
    Dialog m_dialog;
};

Factory g_factory;

}  // namespace

ORVI_EXPORT HRESULT DllGetClassObject(const GUID& classId, const GUID& iid, void** factory) {
    ++g_factoryRequests;
    return classId == kOpenFileDialogClassId ? g_factory.QueryInterface(iid, factory) : E_CLASS_NOT_AVAILABLE;
}

ORVI_EXPORT int FactoryRequests() {
    return g_factoryRequests;
}

}  // namespace orvi
