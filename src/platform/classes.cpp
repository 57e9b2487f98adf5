/*
 * Finds the factory for a class identifier and makes objects with it. CreateInstance goes through
 * FindFactory, which looks in the kept entries first, then in the host process, then in the
 * registered module. A factory that is found joins the list, so later requests for that class skip
 * the search; a class that was not found is searched for anew.
 */
#include "platform/classes.h"

#include "base/guid.h"
#include "platform/registry.h"

namespace orvi {
namespace {

Module LoadRegisteredServer(const GUID& classId) {
    const Text key = Concat(u"CLSID\\{", GuidToText(classId), u"}");
    // The user's registration wins over the machine's: the first root that has the value decides,
    // even if its module then fails to load.
    for (const HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
        if (const std::optional<Text> path = ReadRegistryValue(root, key, u"InprocServer32")) {
            return Module::Load(*path);
        }
    }
    return {};
}

}  // namespace

HRESULT ClassFactories::CreateInstance(const GUID& classId, const GUID& iid, void** object) {
    *object = nullptr;
    const InterfacePtr<IClassFactory> factory = FindFactory(classId);
    if (!factory) {
        return E_CLASS_NOT_AVAILABLE;
    }
    const HRESULT result = factory->CreateInstance(nullptr, iid, object);
    if (Failed(result)) {
        *object = nullptr;
        return result;
    }
    // A success code with a null object is turned into an error, so success means that there is an
    // object.
    return *object != nullptr ? result : E_NOINTERFACE;
}

InterfacePtr<IClassFactory> ClassFactories::FactoryOf(const GUID& classId, const Module& module) {
    auto* const getClassObject = module.Find<GetClassObjectFunction>("DllGetClassObject");
    void* factory = nullptr;
    if (getClassObject == nullptr || Failed(getClassObject(classId, IClassFactory::kIid, &factory))) {
        return {};
    }
    return InterfacePtr<IClassFactory>::Adopt(static_cast<IClassFactory*>(factory));
}

InterfacePtr<IClassFactory> ClassFactories::FindFactory(const GUID& classId) {
    for (const Entry& entry : m_factories) {
        if (entry.classId == classId) {
            return entry.factory;
        }
    }
    InterfacePtr<IClassFactory> factory = FactoryOf(classId, Module::HostProcess());
    if (!factory) {
        Module server = LoadRegisteredServer(classId);
        factory = FactoryOf(classId, server);
        if (!factory) {
            return {};
        }
        // The engine keeps objects of these classes for longer than a manager lives.
        server.KeepLoaded();
    }
    m_factories.push_back({classId, factory});
    return factory;
}

}  // namespace orvi
