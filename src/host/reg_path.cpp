#include "host/reg_path.h"

#include "base/interface_ptr.h"
#include "orvi/engine/media_info.h"

namespace orvi {

HRESULT ZNRegPath::SetRegistryPath(const HKEY* root, const char16_t* path, std::int32_t length,
                                   std::uint32_t flags) {
    if (path == nullptr || length < 1 || static_cast<std::size_t>(length) >= kFieldSize) {
        return E_INVALIDARG;
    }
    m_root = root != nullptr ? *root : HKEY_NONE;
    WriteField(m_path, BoundedViewOf(path));
    m_length = length;
    m_flags = flags;
    m_isSet = true;
    return S_OK;
}

HRESULT ZNRegPath::ApplyToObject(IUnknown* object) const {
    if (!m_isSet) {
        return S_FALSE;
    }
    const auto target = Query<IKelvoRegistryTarget>(object);
    if (!target) {
        return E_FAIL;
    }
    target->SetRegistryLocation(&m_root, m_path, m_length, m_flags);
    return S_OK;
}

}  // namespace orvi
