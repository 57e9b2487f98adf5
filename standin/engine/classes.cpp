#include "standin/engine/classes.h"

#include <algorithm>

#include "standin/engine/clip_attributes.h"
#include "standin/engine/collage_layout.h"
#include "standin/engine/lens_correction.h"
#include "standin/engine/media_info.h"
#include "standin/engine/time_warp.h"

namespace orvi::standin {
namespace {

class Factory final : public Object<IClassFactory> {
public:
    explicit Factory(const GUID& classId) : m_classId(classId) {}

    HRESULT CreateInstance(IUnknown* /*outer*/, const GUID& iid, void** object) override {
        *object = nullptr;
        if (Calls().Fails("Class.CreateInstance", m_classId)) {
            return E_FAIL;
        }
        const ClassTable::Creator creator = Classes().Find(m_classId);
        return creator ? creator(iid, object) : E_CLASS_NOT_AVAILABLE;
    }

private:
    GUID m_classId;
};

}  // namespace

ClassTable& Classes() {
    static ClassTable table;
    return table;
}

void ClassTable::Serve(const GUID& classId, Creator creator) {
    m_changes.insert(m_changes.begin(), {classId, std::move(creator)});
}

void ClassTable::ServeObject(const GUID& classId, IUnknown& object) {
    Serve(classId, [&object](const GUID& iid, void** result) { return object.QueryInterface(iid, result); });
}

ClassTable::Creator ClassTable::Find(const GUID& classId) const {
    static constexpr std::pair<GUID, HRESULT (*)(const GUID&, void**)> kOwnClasses[] = {
        {ClipAttributes::kClassId, &Create<ClipAttributes>},
        {TimeWarp::kClassId, &Create<TimeWarp>},
        {LensCorrection::kClassId, &Create<LensCorrection>},
        {CollageLayout::kClassId, &Create<CollageLayout>},
        {kMediaInfoClass, &Create<MediaInfo>},
    };
    if (const auto change = std::ranges::find(m_changes, classId, &Entry::classId); change != m_changes.end()) {
        return change->creator;
    }
    for (const auto& [ownId, create] : kOwnClasses) {
        if (ownId == classId) {
            return create;
        }
    }
    return {};
}

ORVI_EXPORT HRESULT DllGetClassObject(const GUID& classId, const GUID& iid, void** factory) {
    *factory = nullptr;
    return Classes().Find(classId) ? Make<Factory>(classId)->QueryInterface(iid, factory)
                                   : E_CLASS_NOT_AVAILABLE;
}

}  // namespace orvi::standin
