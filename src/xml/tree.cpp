#include "xml/tree.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "base/unicode.h"
#include "xml/name.h"
#include "xml/pugi_nodes.h"

namespace orvi {
namespace {

// A DOCTYPE and text outside the root are parsed so that they can be refused; pugixml would skip them.
constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_comments | pugi::parse_ws_pcdata_single |
                                   pugi::parse_doctype | pugi::parse_fragment;

bool HasOneRootAndOnlyCommentsBesideIt(const pugi::xml_document& document) {
    int roots = 0;
    for (const pugi::xml_node node : document.children()) {
        if (node.type() == pugi::node_element) {
            ++roots;
        } else if (node.type() != pugi::node_comment) {
            return false;
        }
    }
    return roots == 1;
}

/// Looks at every node for what pugixml lets pass: depth, names that are none, and repeated attributes.
class ElementCheck : public pugi::xml_tree_walker {
public:
    bool for_each(pugi::xml_node& node) override {
        m_nodeBytes += kNodeBytes;
        if (node.type() != pugi::node_element) {
            return true;
        }
        if (depth() >= XmlTree::kMaxDepth || !IsXmlName(node.name())) {
            return false;
        }
        m_names.clear();
        for (pugi::xml_attribute attribute = node.first_attribute(); attribute;
             attribute = attribute.next_attribute()) {
            const std::string_view name = attribute.name();
            if (!IsXmlName(name)) {
                return false;
            }
            m_names.push_back(name);
            m_nodeBytes += kAttributeBytes;
        }
        return !HasRepeatedName();
    }

    std::size_t NodeBytes() const { return m_nodeBytes; }

private:
    bool HasRepeatedName() {
        // Most elements have a few attributes, which are quicker to compare pair by pair than to sort.
        constexpr std::size_t kFew = 8;
        if (m_names.size() <= kFew) {
            for (auto name = m_names.begin(); name != m_names.end(); ++name) {
                if (std::find(m_names.begin(), name, *name) != name) {
                    return true;
                }
            }
            return false;
        }
        // Any order brings equal names together, and lengths are the cheapest to compare.
        std::sort(m_names.begin(), m_names.end(), [](std::string_view left, std::string_view right) {
            return left.size() != right.size() ? left.size() < right.size() : left < right;
        });
        return std::adjacent_find(m_names.begin(), m_names.end()) != m_names.end();
    }

    std::vector<std::string_view> m_names;
    std::size_t m_nodeBytes = 0;
};

/// What the measure of a text in one byte per character needs, taken before the parser writes into the text.
struct ByteText {
    std::size_t bytes = 0;      ///< up to the first terminator, where parsing ends
    std::size_t highBytes = 0;  ///< of them, those above ASCII
};

ByteText MeasureBytes(std::string_view bytes) {
    bytes = bytes.substr(0, bytes.find('\0'));
    const auto high = std::count_if(bytes.begin(), bytes.end(), [](char byte) { return (byte & 0x80) != 0; });
    return {bytes.size(), static_cast<std::size_t>(high)};
}

/// The size in UTF-8 of a text of 16 or 32 bits per unit, up to its first terminator. The parser converts such
/// a text into a copy, so it is still as the file had it.
std::size_t Utf8SizeOfUnits(std::string_view bytes, std::size_t width, bool bigEndian) {
    std::size_t size = 0;
    for (std::size_t place = 0; place + width <= bytes.size(); place += width) {
        std::uint32_t unit = 0;
        for (std::size_t index = 0; index < width; ++index) {
            const std::size_t shift = 8 * (bigEndian ? width - 1 - index : index);
            unit |= std::uint32_t{static_cast<unsigned char>(bytes[place + index])} << shift;
        }
        if (unit == 0) {
            break;
        }
        // A surrogate is half of a character of four bytes.
        const bool isSurrogate = unit >= 0xD800 && unit < 0xE000;
        size += unit < 0x80 ? 1 : unit < 0x800 || isSurrogate ? 2 : unit < 0x10000 ? 3 : 4;
    }
    return size;
}

/// The size in UTF-8 of what the parser read in `encoding`, so that the same project measures the same whatever
/// the encoding that its file turns out to be in.
std::size_t Utf8SizeOfParsedText(std::string_view bytes, const ByteText& byteText,
                                 pugi::xml_encoding encoding) {
    switch (encoding) {
        case pugi::encoding_utf16_le:
            return Utf8SizeOfUnits(bytes, 2, false);
        case pugi::encoding_utf16_be:
            return Utf8SizeOfUnits(bytes, 2, true);
        case pugi::encoding_utf32_le:
            return Utf8SizeOfUnits(bytes, 4, false);
        case pugi::encoding_utf32_be:
            return Utf8SizeOfUnits(bytes, 4, true);
        case pugi::encoding_latin1:
            return byteText.bytes + byteText.highBytes;
        default:
            return byteText.bytes;
    }
}

}  // namespace

XmlTree::XmlTree() : m_document(std::make_unique<pugi::xml_document>()) {}
XmlTree::XmlTree(XmlTree&&) noexcept = default;
XmlTree& XmlTree::operator=(XmlTree&&) noexcept = default;
XmlTree::~XmlTree() = default;

std::optional<XmlTree> XmlTree::ParseBytes(std::string bytes) {
    return Parse(std::move(bytes), Encoding::Declared);
}

std::optional<XmlTree> XmlTree::ParseText(TextView text) {
    // The parser stops at a terminator by itself.
    return Parse(ToUtf8(text), Encoding::Utf8);
}

XmlNode XmlTree::Document() const {
    return m_document ? FromPugi(*m_document) : XmlNode();
}

XmlNode XmlTree::Root() const {
    return m_document ? FromPugi(m_document->document_element()) : XmlNode();
}

std::optional<XmlTree> XmlTree::Parse(std::string bytes, Encoding encoding) {
    XmlTree tree;
    tree.m_buffer = std::make_unique<std::string>(std::move(bytes));
    const ByteText byteText = MeasureBytes(*tree.m_buffer);
    // The string's terminator goes along, or the parser would put its own over the last character.
    const pugi::xml_parse_result result = tree.m_document->load_buffer_inplace(
        tree.m_buffer->data(), tree.m_buffer->size() + 1, kParseOptions,
        encoding == Encoding::Utf8 ? pugi::encoding_utf8 : pugi::encoding_auto);
    if (result.status == pugi::status_out_of_memory) {
        throw std::bad_alloc();
    }
    ElementCheck check;
    if (!result || !HasOneRootAndOnlyCommentsBesideIt(*tree.m_document) || !tree.m_document->traverse(check)) {
        return std::nullopt;
    }
    tree.m_parsedBytes = Utf8SizeOfParsedText(*tree.m_buffer, byteText, result.encoding);
    tree.m_nodeBytes = check.NodeBytes();
    return tree;
}

}  // namespace orvi
