#include "host/string_reg.h"

#include <optional>

#include "platform/registry.h"

namespace orvi {

bool StringReg::Read() {
    for (const HKEY root : {m_root, HKEY_LOCAL_MACHINE}) {
        const std::optional<Text> value = ReadRegistryValue(root, m_subKey, m_valueName);
        // A text that is cut short would name something else, so one that is too long counts as unreadable.
        if (value && value->size() <= kMaxValueLength) {
            m_value = UpToNul(TextView(*value));
            return true;
        }
    }
    return false;
}

Text ProjectDumpPath() {
    StringReg setting(HKEY_CURRENT_USER, u"Software\\Brivantel\\Common\\ORVIMgr", u"DumpORVIProject");
    setting.Read();
    return setting.GetValue();
}

}  // namespace orvi
