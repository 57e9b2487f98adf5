#include "xml/helper.h"

#include <string>

#include "base/code_point.h"
#include "base/unicode.h"
#include "xml/name.h"
#include "xml/pugi_nodes.h"

namespace orvi {
namespace {

/// An element takes any number of elements, a document one.
bool TakesElement(pugi::xml_node parent) {
    if (parent.type() == pugi::node_document) {
        return !parent.find_child([](pugi::xml_node child) { return child.type() == pugi::node_element; });
    }
    return parent.type() == pugi::node_element;
}

/// Adds an element before `next`, or last when `next` is empty.
XmlNode AddElement(pugi::xml_node parent, pugi::xml_node next, std::string_view name) {
    if (!IsXmlName(name) || !TakesElement(parent)) {
        return {};
    }
    const std::string terminated(name);
    if (IsLoneBlanks(parent.first_child())) {
        parent.remove_children();
    }
    pugi::xml_node element =
        Allocated(next ? parent.insert_child_before(pugi::node_element, next) : parent.append_child());
    if (!element.set_name(terminated.c_str())) {
        parent.remove_child(element);
        throw std::bad_alloc();
    }
    return FromPugi(element);
}

void PutAttribute(pugi::xml_attribute attribute, const char* name, const char* value) {
    Allocated(attribute.set_value(value) && attribute.set_name(name));
}

// pugixml's own copy does not tell when memory runs out halfway. `outermostCopy` keeps a copy of a node into
// itself from running after its own tail.
pugi::xml_node CopyNode(pugi::xml_node parent, pugi::xml_node original, pugi::xml_node outermostCopy) {
    pugi::xml_node copy = Allocated(parent.append_child(original.type()));
    if (original.type() != pugi::node_element) {
        Allocated(copy.set_value(original.value()));
        return copy;
    }
    Allocated(copy.set_name(original.name()));
    CXMLHelper::CopyAttributes(FromPugi(copy), FromPugi(original));
    outermostCopy = outermostCopy ? outermostCopy : copy;
    for (const pugi::xml_node child : original.children()) {
        if (child != outermostCopy) {
            CopyNode(copy, child, outermostCopy);
        }
    }
    return copy;
}

}  // namespace

HRESULT CXMLHelper::SetAttribute(XmlNode element, std::string_view name, TextView value) {
    if (!element.IsElement()) {
        return E_FAIL;
    }
    if (!IsXmlName(name)) {
        return E_INVALIDARG;
    }
    // A NUL would end the stored value.
    Text whole(value);
    std::replace(whole.begin(), whole.end(), u'\0', static_cast<char16_t>(kReplacementCharacter));
    const std::string utf8 = ToUtf8(whole);
    const std::string terminated(name);

    pugi::xml_node node = ToPugi(element);
    const pugi::xml_attribute existing = node.attribute(terminated.c_str());
    PutAttribute(existing ? existing : node.append_attribute(""), terminated.c_str(), utf8.c_str());
    return S_OK;
}

void CXMLHelper::CopyAttributes(XmlNode element, XmlNode original) {
    for (const pugi::xml_attribute attribute : ToPugi(original).attributes()) {
        PutAttribute(ToPugi(element).append_attribute(""), attribute.name(), attribute.value());
    }
}

XmlNode CXMLHelper::AppendChild(XmlNode parent, std::string_view name) {
    return AddElement(ToPugi(parent), {}, name);
}

XmlNode CXMLHelper::AppendCopy(XmlNode parent, XmlNode original) {
    // Only a document has no parent, and it is no one's child.
    if (!original.Parent() || !TakesElement(ToPugi(parent))) {
        return {};
    }
    return FromPugi(CopyNode(ToPugi(parent), ToPugi(original), {}));
}

std::size_t CXMLHelper::CopyBytes(XmlNode original) {
    // Each text is copied with its terminator.
    const auto textBytes = [](const char* text) { return std::char_traits<char>::length(text) + 1; };
    std::size_t bytes = 0;
    const auto add = [&](pugi::xml_node node) {
        bytes += kNodeBytes + textBytes(node.name()) + textBytes(node.value());
        for (const pugi::xml_attribute attribute : node.attributes()) {
            bytes += kAttributeBytes + textBytes(attribute.name()) + textBytes(attribute.value());
        }
    };
    const pugi::xml_node root = ToPugi(original);
    add(root);
    for (pugi::xml_node node = root.first_child(); node && node != root;) {
        add(node);
        if (node.first_child()) {
            node = node.first_child();
            continue;
        }
        while (node != root && !node.next_sibling()) {
            node = node.parent();
        }
        node = node != root ? node.next_sibling() : node;
    }
    return bytes;
}

XmlNode CXMLHelper::InsertBefore(XmlNode reference, std::string_view name) {
    return AddElement(ToPugi(reference).parent(), ToPugi(reference), name);
}

void CXMLHelper::Remove(XmlNode node) {
    const pugi::xml_node element = ToPugi(node);
    element.parent().remove_child(element);
}

bool CXMLHelper::HasChildElement(XmlNode node, std::string_view name) {
    for (const XmlNode child : node.Children()) {
        if (child.IsElement() && child.Name() == name) {
            return true;
        }
    }
    return false;
}

}  // namespace orvi
