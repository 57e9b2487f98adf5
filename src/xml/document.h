#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "base/text.h"
#include "orvi/types.h"
#include "xml/node.h"
#include "xml/tree.h"

namespace orvi {

/// A small document with typed access to the attributes of one current element.
///
/// Paths are XPath, such as "PROJECT/INFORMATION" or "//RelationList/LinkObjectList/LinkObject". Nodes stay
/// valid until the next load.
class CXMLDocument {
public:
    /// Each replaces the document; E_FAIL leaves it empty.
    HRESULT LoadXml(TextView text);
    HRESULT LoadFile(TextView path);

    /// The text, under a declaration that names UTF-16.
    Text GetXml() const;
    /// That text as the bytes of a file, with a byte-order mark.
    Bytes SaveToMemory() const;
    HRESULT SaveFile(TextView path) const;

    /// Each gives the new element, empty when it is refused. Afterwards no element is current.
    XmlNode AppendRootElement(std::string_view name);
    XmlNode AppendElement(XmlNode parent, std::string_view name);

    /// Makes an element the current one; E_FAIL for anything else, and then none is.
    HRESULT SelectAttributes(XmlNode element);
    void ReleaseAttributes() { m_current = {}; }

    /// When on, attribute names and the paths from the document match without regard to case.
    bool IsCaseInsensitive() const { return m_caseInsensitive; }
    void SetCaseInsensitive(bool on) { m_caseInsensitive = on; }

    XmlNode SelectSingleNode(std::string_view path) const;
    /// In document order. Without regard to case, these are the first match and all its siblings.
    std::vector<XmlNode> SelectNodes(std::string_view path) const;
    static XmlNode SelectSingleNodeAt(XmlNode start, std::string_view path);
    static std::vector<XmlNode> SelectNodesAt(XmlNode start, std::string_view path);

    /// Follows plain names without regard to case, taking the first match at each level.
    static XmlNode FindElementByPath(std::string_view path, XmlNode start);
    static XmlNode GetFirstChild(XmlNode node) { return node.FirstChild(); }

    /// Each gives nothing when there is no such node.
    static std::optional<Text> GetNodeText(XmlNode node);
    static std::optional<Text> GetNodeTextAt(XmlNode start, std::string_view path);
    std::optional<Text> GetRootNodeText(std::string_view path) const;

    // A getter gives nothing without a current element or without the attribute; one for a flag or a number
    // also for a value of more than 255 characters.

    std::optional<Text> GetAttribute(std::string_view name) const;
    std::optional<Text> GetTextAttributeW(std::string_view name) const { return GetAttribute(name); }
    /// In the ANSI code page.
    std::optional<std::string> GetTextAttributeA(std::string_view name) const;
    /// True for "true" in any case.
    std::optional<bool> GetBoolAttribute(std::string_view name) const;
    /// Decimal, or hexadecimal after a '#'.
    std::optional<std::int32_t> GetIntAttribute(std::string_view name) const;
    std::optional<std::uint32_t> GetUIntAttribute(std::string_view name) const;
    std::optional<std::int64_t> GetInt64Attribute(std::string_view name) const;
    std::optional<std::uint64_t> GetUInt64Attribute(std::string_view name) const;
    std::optional<float> GetFloatAttribute(std::string_view name) const;
    std::optional<double> GetDoubleAttribute(std::string_view name) const;
    std::optional<Bytes> GetHexAttribute(std::string_view name) const;

    // A setter gives S_FALSE without a current element, and E_INVALIDARG for a name that is no XML name.

    HRESULT SetTextAttributeW(std::string_view name, TextView value);
    HRESULT SetTextAttributeA(std::string_view name, std::string_view ansi);
    HRESULT SetBoolAttribute(std::string_view name, bool value);
    HRESULT SetIntAttribute(std::string_view name, std::int32_t value);
    HRESULT SetUIntAttribute(std::string_view name, std::uint32_t value);
    HRESULT SetInt64Attribute(std::string_view name, std::int64_t value);
    HRESULT SetUInt64Attribute(std::string_view name, std::uint64_t value);
    /// "%.7f".
    HRESULT SetFloatAttribute(std::string_view name, float value);
    /// "%.16g".
    HRESULT SetDoubleAttribute(std::string_view name, double value);
    /// Two upper-case digits for each byte.
    HRESULT SetHexAttribute(std::string_view name, ByteView bytes);

private:
    HRESULT Adopt(std::optional<XmlTree> tree);
    std::string_view MatchAttributeName(std::string_view name) const;

    template <class Value, class Parse>
    std::optional<Value> GetScalar(std::string_view name, Parse parse) const;

    XmlTree m_tree;
    XmlNode m_current;
    bool m_caseInsensitive = false;
};

}  // namespace orvi
