#pragma once

#include <cstddef>
#include <string_view>

#include "base/text.h"
#include "orvi/types.h"
#include "xml/node.h"

namespace orvi {

/// Changes to an `XmlTree`. A name that is no XML name is refused; running out of memory throws.
class CXMLHelper {
public:
    CXMLHelper() = delete;

    /// Replaces an attribute of exactly that name, or adds one.
    static HRESULT SetAttribute(XmlNode element, std::string_view name, TextView value);

    /// Gives an element without attributes those of an element of any tree.
    static void CopyAttributes(XmlNode element, XmlNode original);

    /// Adds an element as the last child; empty when it is refused.
    static XmlNode AppendChild(XmlNode parent, std::string_view name);

    /// Adds a copy of a node of any tree, with all below it, as the last child.
    static XmlNode AppendCopy(XmlNode parent, XmlNode original);

    /// About what a copy of a node, with all below it, takes in memory: its nodes, attributes and texts.
    static std::size_t CopyBytes(XmlNode original);

    /// Adds an element before `reference`; empty when it is refused or `reference` has no parent.
    static XmlNode InsertBefore(XmlNode reference, std::string_view name);

    /// Takes a node, with all below it, out of its tree and frees it.
    static void Remove(XmlNode node);

    /// Compares with case.
    static bool HasChildElement(XmlNode node, std::string_view name);
};

}  // namespace orvi
