#pragma once

#include <cstddef>

#include "base/text.h"
#include "orvi/types.h"

namespace orvi {

/// A text setting in the registry.
class StringReg {
public:
    StringReg(HKEY root, TextView subKey, TextView valueName)
        : m_root(root), m_subKey(subKey), m_valueName(valueName) {}

    /// Reads the value under the root, else under HKEY_LOCAL_MACHINE. False when neither has it.
    bool Read();

    /// Empty until a read succeeds.
    const Text& GetValue() const { return m_value; }

private:
    static constexpr std::size_t kMaxValueLength = 1024;

    HKEY m_root;
    BoundedText<511> m_subKey;
    BoundedText<127> m_valueName;
    Text m_value;
};

/// The file that is to receive a copy of every project text handed to the host; empty for none.
Text ProjectDumpPath();

}  // namespace orvi
