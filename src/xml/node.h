#pragma once

#include <string_view>

#include "base/text.h"

namespace pugi {
struct xml_attribute_struct;
struct xml_node_struct;
}  // namespace pugi

namespace orvi {

/// Walks siblings through their `Next()`.
template <class Item>
class XmlRange {
public:
    struct End {};

    struct Iterator {
        Item item;

        Item operator*() const { return item; }
        void operator++() { item = item.Next(); }
        bool operator!=(End /*end*/) const { return static_cast<bool>(item); }
    };

    explicit XmlRange(Item first) : m_first(first) {}

    Iterator begin() const { return {m_first}; }
    End end() const { return {}; }

private:
    Item m_first;
};

/// An attribute of an `XmlTree`. Names and values are UTF-8 and live as long as the tree.
class XmlAttribute {
public:
    XmlAttribute() = default;
    explicit XmlAttribute(pugi::xml_attribute_struct* attribute) : m_attribute(attribute) {}

    explicit operator bool() const { return m_attribute != nullptr; }

    std::string_view Name() const;
    /// Compares the name without regard to case.
    bool Is(std::string_view name) const;
    /// Empty for a missing attribute.
    std::string_view Value() const;
    XmlAttribute Next() const;

private:
    pugi::xml_attribute_struct* m_attribute = nullptr;
};

/// A node of an `XmlTree`: an element, a text or a comment. An empty node answers every question with nothing.
class XmlNode {
public:
    XmlNode() = default;
    explicit XmlNode(pugi::xml_node_struct* node) : m_node(node) {}

    explicit operator bool() const { return m_node != nullptr; }

    bool IsElement() const;
    /// Empty unless this is an element.
    std::string_view Name() const;
    /// True for an element of that name, without regard to case.
    bool Is(std::string_view name) const;

    XmlRange<XmlAttribute> Attributes() const;
    /// The first attribute of that name, without regard to case.
    XmlAttribute FindAttribute(std::string_view name) const;

    /// Every child node, texts and comments included. Mere blanks are no nodes.
    XmlRange<XmlNode> Children() const;
    /// The first child element of that name, without regard to case.
    XmlNode FindChild(std::string_view name) const;
    XmlNode FirstChild() const;
    XmlNode LastChild() const;
    XmlNode Parent() const;
    XmlNode Next() const;

    /// All the text below the node, every character kept.
    Text Content() const;

    /// For this layer's own use.
    pugi::xml_node_struct* Handle() const { return m_node; }

private:
    pugi::xml_node_struct* m_node = nullptr;
};

/// How many child nodes pass `test`.
template <class Test>
std::size_t CountChildrenIf(XmlNode parent, Test test) {
    std::size_t count = 0;
    for (const XmlNode child : parent.Children()) {
        count += test(child) ? 1U : 0U;
    }
    return count;
}

/// How many child elements have that name, without regard to case.
inline std::size_t CountChildren(XmlNode parent, std::string_view name) {
    return CountChildrenIf(parent, [name](XmlNode child) { return child.Is(name); });
}

}  // namespace orvi
