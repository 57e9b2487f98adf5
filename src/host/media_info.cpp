/*
 * Creates a media information object on first need and gives it the location and host text set
 * beforehand; a later SetUp does not reach an existing object.
 */
#include "host/media_info.h"

namespace orvi {

void MediaInfo::SetUp(const GUID& classId, TextView text, const ZNRegPath& location) {
    m_classId = classId;
    m_text = text;
    // Only the address is kept, so the location must outlive its use here.
    m_location = &location;
}

HRESULT MediaInfo::EnsureMediaInfo() {
    if (m_object) {
        return S_FALSE;
    }
    const HRESULT created = m_classes.CreateInstance(m_classId, IKelvoMediaInfo::kIid, m_object.ReceiveVoid());
    if (m_object && m_location != nullptr) {
        m_location->ApplyToObject(m_object.Get());
    }
    if (Failed(created)) {
        return created;
    }
    const auto options = Query<IKelvoMediaOptions>(m_object.Get());
    return options ? options->SetOption(MediaOption::HostText, m_text.c_str()) : created;
}

IKelvoMediaInfo* MediaInfo::GetMediaInfoObject() {
    EnsureMediaInfo();
    return m_object.Get();
}

}  // namespace orvi
