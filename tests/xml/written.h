#pragma once

#include <cstdlib>
#include <optional>
#include <string>

#include "base/unicode.h"
#include "support/sandbox.h"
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

/// The text at `path` as a strict parser reads it; nothing when it refuses the document.
inline std::optional<Text> ReadByXmllint(const std::string& document, const std::string& path) {
    const Sandbox sandbox;
    sandbox.Write("in.xml", document);
    const std::string command = "cd '" + sandbox.Native().string() + "' && xmllint --xpath 'concat(" + path +
                                ", \"|\")' in.xml > out.txt";
    if (std::system(command.c_str()) != 0) {
        return std::nullopt;
    }
    const std::string output = sandbox.Read("out.txt");
    return FromUtf8(output.substr(0, output.rfind('|')));
}

}  // namespace orvi::test
