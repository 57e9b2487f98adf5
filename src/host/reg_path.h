#pragma once

#include <cstdint>

#include "base/text.h"
#include "orvi/types.h"

namespace orvi {

/// The registry location from which the engine's media-information object is to read its settings.
class ZNRegPath {
public:
    /// E_INVALIDARG, with nothing changed, for a null path or a length outside 1 to 259. The path is read no
    /// further than the 259 units that it keeps, and the length is handed on as it is given, whatever the
    /// path's own.
    HRESULT SetRegistryPath(const HKEY* root, const char16_t* path, std::int32_t length, std::uint32_t flags);

    bool IsSet() const { return m_isSet; }

    /// Hands over a location that the host set: S_FALSE when it set none, E_FAIL when the object takes none.
    HRESULT ApplyToObject(IUnknown* object) const;

private:
    bool m_isSet = false;
    HKEY m_root = HKEY_LOCAL_MACHINE;
    char16_t m_path[kFieldSize] = u"SOFTWARE\\Brivantel\\Common\\ORVIMgr";
    std::int32_t m_length = static_cast<std::int32_t>(ReadField(m_path).size());
    std::uint32_t m_flags = 1;
};

}  // namespace orvi
