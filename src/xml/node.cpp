#include "xml/node.h"

#include "base/unicode.h"
#include "xml/pugi_nodes.h"

namespace orvi {
namespace {

/// Stops at the first difference, without measuring `name` first.
bool NameIs(const char* name, std::string_view wanted) {
    for (const char character : wanted) {
        if (*name == '\0' || (*name != character && AsciiLower(*name) != AsciiLower(character))) {
            return false;
        }
        ++name;
    }
    return *name == '\0';
}

XmlNode UnlessLoneBlanks(pugi::xml_node node) {
    return IsLoneBlanks(node) ? XmlNode() : FromPugi(node);
}

void AppendContent(pugi::xml_node node, Text& content) {
    if (IsText(node)) {
        Text text = FromUtf8(node.value());
        if (content.empty()) {
            content.swap(text);
        } else {
            content += text;
        }
    }
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        AppendContent(child, content);
    }
}

}  // namespace

std::string_view XmlAttribute::Name() const {
    return pugi::xml_attribute(m_attribute).name();
}

bool XmlAttribute::Is(std::string_view name) const {
    return m_attribute != nullptr && NameIs(pugi::xml_attribute(m_attribute).name(), name);
}

std::string_view XmlAttribute::Value() const {
    return pugi::xml_attribute(m_attribute).value();
}

XmlAttribute XmlAttribute::Next() const {
    return XmlAttribute(pugi::xml_attribute(m_attribute).next_attribute().internal_object());
}

bool XmlNode::IsElement() const {
    return ToPugi(*this).type() == pugi::node_element;
}

std::string_view XmlNode::Name() const {
    return ToPugi(*this).name();
}

bool XmlNode::Is(std::string_view name) const {
    // Only elements have a name.
    return !name.empty() && NameIs(ToPugi(*this).name(), name);
}

XmlRange<XmlAttribute> XmlNode::Attributes() const {
    return XmlRange(XmlAttribute(ToPugi(*this).first_attribute().internal_object()));
}

XmlAttribute XmlNode::FindAttribute(std::string_view name) const {
    for (const XmlAttribute attribute : Attributes()) {
        if (attribute.Is(name)) {
            return attribute;
        }
    }
    return {};
}

XmlRange<XmlNode> XmlNode::Children() const {
    return XmlRange(FirstChild());
}

XmlNode XmlNode::FindChild(std::string_view name) const {
    for (const XmlNode child : Children()) {
        if (child.Is(name)) {
            return child;
        }
    }
    return {};
}

XmlNode XmlNode::FirstChild() const {
    return UnlessLoneBlanks(ToPugi(*this).first_child());
}

XmlNode XmlNode::LastChild() const {
    return UnlessLoneBlanks(ToPugi(*this).last_child());
}

XmlNode XmlNode::Parent() const {
    return FromPugi(ToPugi(*this).parent());
}

XmlNode XmlNode::Next() const {
    return FromPugi(ToPugi(*this).next_sibling());
}

Text XmlNode::Content() const {
    Text content;
    AppendContent(ToPugi(*this), content);
    return content;
}

}  // namespace orvi
