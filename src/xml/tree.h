#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/text.h"
#include "xml/node.h"

namespace pugi {
class xml_document;
}

namespace orvi {

/// One XML document in memory.
///
/// Parsing refuses what is not well-formed, several roots, text outside the root, a DOCTYPE, and nesting deeper
/// than `kMaxDepth`, so a reader may recurse freely. A damaged character in a value or a text does not cost the
/// whole document: it is let through, and written as U+FFFD. Running out of memory throws.
class XmlTree {
public:
    static constexpr int kMaxDepth = 256;

    /// An empty document.
    XmlTree();
    XmlTree(XmlTree&&) noexcept;
    XmlTree& operator=(XmlTree&&) noexcept;
    ~XmlTree();

    /// Parses the bytes of a file in place: UTF-8, unless the declaration names another encoding.
    static std::optional<XmlTree> ParseBytes(std::string bytes);

    /// Parses a wide text up to its terminator, whatever encoding its declaration names.
    static std::optional<XmlTree> ParseText(TextView text);

    /// The size in UTF-8 of the text that was parsed, whatever the encoding that it was read in, up to the
    /// terminator that ended it. Zero for a document that was built instead.
    std::size_t ParsedBytes() const { return m_parsedBytes; }

    /// About what the parsed nodes and attributes take beside the text: two or three times its size for a saved
    /// project, sixteen for empty elements with names of one letter. Zero for a built document.
    std::size_t NodeBytes() const { return m_nodeBytes; }

    /// The node above the root element.
    XmlNode Document() const;
    XmlNode Root() const;

private:
    enum class Encoding { Declared, Utf8 };

    static std::optional<XmlTree> Parse(std::string bytes, Encoding encoding);

    std::unique_ptr<std::string> m_buffer;  // The parsed nodes point into it.
    std::unique_ptr<pugi::xml_document> m_document;
    std::size_t m_parsedBytes = 0;
    std::size_t m_nodeBytes = 0;
};

}  // namespace orvi
