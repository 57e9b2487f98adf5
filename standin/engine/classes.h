// The classes that the process serves through its export "DllGetClassObject".
#pragma once

#include <functional>
#include <vector>

#include "orvi/types.h"
#include "standin/engine/object.h"

namespace orvi::standin {

/// The class of the media-information object, for "GetORVIMgr".
inline constexpr GUID kMediaInfoClass = MakeGuid("6B1F0C52-7A3E-4D19-9C84-2E5D71A0B3F0");

/// Serves the attribute object, the three components and the media-information object, and whatever is added. A
/// change also reaches the factories that a manager already holds. Each creation is logged as
/// "Class.CreateInstance".
class ClassTable {
public:
    /// Stores a reference to the interface `iid` of an object in `*object`.
    using Creator = std::function<HRESULT(const GUID& iid, void** object)>;

    /// Adds a class, or replaces one.
    void Serve(const GUID& classId, Creator creator);

    /// Every creation makes a new `T`, which derives from `Object`.
    template <class T>
    void Serve(const GUID& classId) {
        Serve(classId, Creator(&Create<T>));
    }

    /// Every creation hands out this one object, which must outlive its users.
    void ServeObject(const GUID& classId, IUnknown& object);

    /// The class is no longer available.
    void Remove(const GUID& classId) { Serve(classId, Creator()); }

    /// Empty when the class is not available.
    Creator Find(const GUID& classId) const;

private:
    struct Entry {
        GUID classId;
        Creator creator;
    };

    template <class T>
    static HRESULT Create(const GUID& iid, void** object) {
        return Make<T>()->QueryInterface(iid, object);
    }

    std::vector<Entry> m_changes;  // The latest comes first.
};

ClassTable& Classes();

}  // namespace orvi::standin
