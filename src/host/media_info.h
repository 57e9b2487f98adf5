#pragma once

#include "base/interface_ptr.h"
#include "base/text.h"
#include "host/reg_path.h"
#include "orvi/engine/media_info.h"
#include "platform/classes.h"

namespace orvi {

/// The engine's media-information object, created on first use.
class MediaInfo {
public:
    explicit MediaInfo(ClassFactories& classes) : m_classes(classes) {}

    /// What the object is made from. `location` is read when the object is made, and must outlive this.
    void SetUp(const GUID& classId, TextView text, const ZNRegPath& location);

    /// S_FALSE when the object exists already. A failed creation is tried again by the next call.
    HRESULT EnsureMediaInfo();

    /// Null when the object cannot be made.
    IKelvoMediaInfo* GetMediaInfoObject();

private:
    ClassFactories& m_classes;
    GUID m_classId{};
    Text m_text;
    const ZNRegPath* m_location = nullptr;
    InterfacePtr<IKelvoMediaInfo> m_object;
};

}  // namespace orvi
