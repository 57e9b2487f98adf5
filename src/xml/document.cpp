#include "xml/document.h"

#include "base/format.h"
#include "base/number_text.h"
#include "base/unicode.h"
#include "platform/code_page.h"
#include "platform/file_system.h"
#include "platform/output_file.h"
#include "xml/helper.h"
#include "xml/pugi_nodes.h"
#include "xml/writer.h"

namespace orvi {
namespace {

constexpr std::size_t kLongestScalar = 255;

std::uint32_t ParseDecimalOrHex(TextView text) {
    return text.starts_with(u'#') ? ParseHex(text.substr(1)) : ParseUInt(text);
}

}  // namespace

HRESULT CXMLDocument::LoadXml(TextView text) {
    return Adopt(XmlTree::ParseText(text));
}

HRESULT CXMLDocument::LoadFile(TextView path) {
    std::optional<std::string> bytes = ReadWholeFile(path);
    return Adopt(bytes ? XmlTree::ParseBytes(std::move(*bytes)) : std::nullopt);
}

HRESULT CXMLDocument::Adopt(std::optional<XmlTree> tree) {
    ReleaseAttributes();
    m_tree = tree ? std::move(*tree) : XmlTree();
    return tree ? S_OK : E_FAIL;
}

Text CXMLDocument::GetXml() const {
    Text text;
    XmlWriter writer([&text](std::string_view piece) { text += FromUtf8(piece); });
    writer.Declaration("UTF-16");
    writer.Copy(m_tree.Document());
    writer.Finish();
    return text;
}

Bytes CXMLDocument::SaveToMemory() const {
    const Text text = u'\uFEFF' + GetXml();
    return ToBytes(ViewOf(text.data(), text.size() * sizeof(char16_t)));
}

HRESULT CXMLDocument::SaveFile(TextView path) const {
    return WriteWholeFile(path, SaveToMemory()) ? S_OK : E_FAIL;
}

XmlNode CXMLDocument::AppendRootElement(std::string_view name) {
    return AppendElement(m_tree.Document(), name);
}

XmlNode CXMLDocument::AppendElement(XmlNode parent, std::string_view name) {
    ReleaseAttributes();
    return CXMLHelper::AppendChild(parent, name);
}

HRESULT CXMLDocument::SelectAttributes(XmlNode element) {
    m_current = element.IsElement() ? element : XmlNode();
    return m_current ? S_OK : E_FAIL;
}

XmlNode CXMLDocument::SelectSingleNode(std::string_view path) const {
    return m_caseInsensitive ? FindElementByPath(path, m_tree.Document())
                             : SelectSingleNodeAt(m_tree.Document(), path);
}

std::vector<XmlNode> CXMLDocument::SelectNodes(std::string_view path) const {
    if (!m_caseInsensitive) {
        return SelectNodesAt(m_tree.Document(), path);
    }
    std::vector<XmlNode> siblings;
    for (const XmlNode node : FindElementByPath(path, m_tree.Document()).Parent().Children()) {
        siblings.push_back(node);
    }
    return siblings;
}

XmlNode CXMLDocument::SelectSingleNodeAt(XmlNode start, std::string_view path) {
    const std::vector<XmlNode> nodes = SelectNodesAt(start, path);
    return nodes.empty() ? XmlNode() : nodes.front();
}

std::vector<XmlNode> CXMLDocument::SelectNodesAt(XmlNode start, std::string_view path) {
    pugi::xpath_node_set matches;
    try {
        matches = ToPugi(start).select_nodes(std::string(path).c_str());
    } catch (const pugi::xpath_exception&) {
        return {};
    }
    matches.sort();
    std::vector<XmlNode> nodes;
    for (const pugi::xpath_node& match : matches) {
        if (match.node()) {
            nodes.push_back(FromPugi(match.node()));
        }
    }
    return nodes;
}

XmlNode CXMLDocument::FindElementByPath(std::string_view path, XmlNode start) {
    XmlNode node = start;
    do {
        path.remove_prefix(std::min(path.find_first_not_of('/'), path.size()));
        const std::string_view name = path.substr(0, path.find('/'));
        node = node.FindChild(name);
        path.remove_prefix(std::min(name.size() + 1, path.size()));
    } while (node && !path.empty());
    return node;
}

std::optional<Text> CXMLDocument::GetNodeText(XmlNode node) {
    return node ? std::optional(node.Content()) : std::nullopt;
}

std::optional<Text> CXMLDocument::GetNodeTextAt(XmlNode start, std::string_view path) {
    return GetNodeText(SelectSingleNodeAt(start, path));
}

std::optional<Text> CXMLDocument::GetRootNodeText(std::string_view path) const {
    return GetNodeText(SelectSingleNode(path));
}

std::string_view CXMLDocument::MatchAttributeName(std::string_view name) const {
    const XmlAttribute match = m_caseInsensitive ? m_current.FindAttribute(name) : XmlAttribute();
    return match ? match.Name() : name;
}

std::optional<Text> CXMLDocument::GetAttribute(std::string_view name) const {
    const std::string_view exactName = MatchAttributeName(name);
    for (const XmlAttribute attribute : m_current.Attributes()) {
        if (attribute.Name() == exactName) {
            return FromUtf8(attribute.Value());
        }
    }
    return std::nullopt;
}

std::optional<std::string> CXMLDocument::GetTextAttributeA(std::string_view name) const {
    const std::optional<Text> text = GetAttribute(name);
    return text ? std::optional(WideToAnsi(*text)) : std::nullopt;
}

template <class Value, class Parse>
std::optional<Value> CXMLDocument::GetScalar(std::string_view name, Parse parse) const {
    const std::optional<Text> text = GetAttribute(name);
    if (!text || text->size() > kLongestScalar) {
        return std::nullopt;
    }
    return static_cast<Value>(parse(*text));
}

std::optional<bool> CXMLDocument::GetBoolAttribute(std::string_view name) const {
    return GetScalar<bool>(name, [](TextView text) { return EqualsNoCase(text, u"true"); });
}

std::optional<std::int32_t> CXMLDocument::GetIntAttribute(std::string_view name) const {
    return GetScalar<std::int32_t>(name, ParseDecimalOrHex);
}

std::optional<std::uint32_t> CXMLDocument::GetUIntAttribute(std::string_view name) const {
    return GetScalar<std::uint32_t>(name, ParseDecimalOrHex);
}

std::optional<std::int64_t> CXMLDocument::GetInt64Attribute(std::string_view name) const {
    return GetScalar<std::int64_t>(name, [](TextView text) { return ParseInt64(text); });
}

std::optional<std::uint64_t> CXMLDocument::GetUInt64Attribute(std::string_view name) const {
    return GetScalar<std::uint64_t>(name, [](TextView text) { return ParseUInt64(text); });
}

std::optional<float> CXMLDocument::GetFloatAttribute(std::string_view name) const {
    return GetScalar<float>(name, [](TextView text) { return ParseFloat(text); });
}

std::optional<double> CXMLDocument::GetDoubleAttribute(std::string_view name) const {
    return GetScalar<double>(name, [](TextView text) { return ParseDouble(text); });
}

std::optional<Bytes> CXMLDocument::GetHexAttribute(std::string_view name) const {
    const std::optional<Text> text = GetAttribute(name);
    if (!text) {
        return std::nullopt;
    }
    Bytes bytes(text->size() / 2);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<std::uint8_t>(ParseHex(TextView(*text).substr(2 * i, 2)));
    }
    return bytes;
}

HRESULT CXMLDocument::SetTextAttributeW(std::string_view name, TextView value) {
    return m_current ? CXMLHelper::SetAttribute(m_current, MatchAttributeName(name), value) : S_FALSE;
}

HRESULT CXMLDocument::SetTextAttributeA(std::string_view name, std::string_view ansi) {
    return SetTextAttributeW(name, AnsiToWide(ansi));
}

HRESULT CXMLDocument::SetBoolAttribute(std::string_view name, bool value) {
    return SetTextAttributeW(name, value ? u"true" : u"false");
}

HRESULT CXMLDocument::SetIntAttribute(std::string_view name, std::int32_t value) {
    return SetTextAttributeW(name, DecimalText(value));
}

HRESULT CXMLDocument::SetUIntAttribute(std::string_view name, std::uint32_t value) {
    return SetTextAttributeW(name, DecimalText(value));
}

HRESULT CXMLDocument::SetInt64Attribute(std::string_view name, std::int64_t value) {
    return SetTextAttributeW(name, DecimalText(value));
}

HRESULT CXMLDocument::SetUInt64Attribute(std::string_view name, std::uint64_t value) {
    return SetTextAttributeW(name, DecimalText(value));
}

HRESULT CXMLDocument::SetFloatAttribute(std::string_view name, float value) {
    return SetTextAttributeW(name, FixedText(value, 7));
}

HRESULT CXMLDocument::SetDoubleAttribute(std::string_view name, double value) {
    return SetTextAttributeW(name, GeneralText(value, 16));
}

HRESULT CXMLDocument::SetHexAttribute(std::string_view name, ByteView bytes) {
    Text digits;
    for (const unsigned byte : bytes) {
        digits += Format(u"{:02X}", byte);
    }
    return SetTextAttributeW(name, digits);
}

}  // namespace orvi
