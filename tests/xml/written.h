#pragma once

#include <string>

#include "xml/writer.h"

namespace orvi::test {

/// All that `write` has a writer write.
template <class Write>
std::string Written(Write write) {
    std::string output;
    XmlWriter writer([&output](std::string_view piece) { output += piece; });
    write(writer);
    writer.Finish();
    return output;
}

inline std::string CopyOf(XmlNode node) {
    return Written([node](XmlWriter& writer) { writer.Copy(node); });
}

}  // namespace orvi::test
