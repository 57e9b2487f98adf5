#include "xml/tree.h"

#include <algorithm>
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
        }
        return !HasRepeatedName();
    }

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
};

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
    return tree;
}

}  // namespace orvi
