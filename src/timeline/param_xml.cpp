#include "timeline/param_xml.h"

#include "base/unicode.h"
#include "xml/attribute_table.h"

namespace orvi {
namespace {

constexpr std::string_view kKeyElement = "LINEAR";

// The parameter of this name holds a whole script, which is stored as a child element of the same name.
constexpr std::string_view kTemplateBufferElement = "TEMPLATE_BUFFER";
constexpr TextView kTemplateBufferName = u"TEMPLATE_BUFFER";

// A parameter's attributes have no table: two of them go through the name pool, and most of a project is these.
constexpr std::string_view kNameAttribute = "NAME";
constexpr std::string_view kValueTypeAttribute = "VALUETYPE";
constexpr std::string_view kValueAttribute = "VALUE";

constexpr Attribute<ORVI_LINEAR_EX> kKeyAttributes[] = {
    {"TIME", &ORVI_LINEAR_EX::m_cnsTime},
    {"VALUE", &ORVI_LINEAR_EX::m_szValue},
    {"VALID", &ORVI_LINEAR_EX::m_bValid},
};

// The lengths, compared here without a call, tell most names apart.
bool IsNamed(std::string_view name, std::string_view wanted) {
    return name.size() == wanted.size() && EqualsNoCase(name, wanted);
}

AttributeTable<ORVI_LINEAR_EX> KeyAttributes(KeyForm form) {
    const AttributeTable<ORVI_LINEAR_EX> all = kKeyAttributes;
    return form == KeyForm::Old ? all.first(all.size() - 1) : all;
}

}  // namespace

ORVI_PARAM_EX ReadParam(const TimelineReadContext& context, XmlNode node, KeyForm form) {
    ORVI_PARAM_EX param;
    NamePool& names = context.names;
    for (const XmlAttribute attribute : node.Attributes()) {
        // Measured once, rather than for each name it is compared with.
        const std::string_view name = attribute.Name();
        if (IsNamed(name, kNameAttribute)) {
            param.m_szName = names.Intern(attribute.Value());
        } else if (IsNamed(name, kValueTypeAttribute)) {
            param.m_szValueType = names.Intern(attribute.Value());
        } else if (IsNamed(name, kValueAttribute)) {
            param.m_szValue = FromUtf8(attribute.Value());
        }
    }
    if (!node.FirstChild()) {
        return param;  // as nearly every parameter is
    }
    ReserveWithin(context.budget, kKeyElement, param.m_keys, CountChildren(node, kKeyElement));
    for (const XmlNode child : node.Children()) {
        if (child.Is(kKeyElement)) {
            ReadAttributes(child, KeyAttributes(form), param.m_keys.emplace_back());
        } else if (child.Is(kTemplateBufferElement)) {
            param.m_szValue = child.Content();
        }
    }
    return param;
}

std::vector<ORVI_PARAM_EX> ReadParams(const TimelineReadContext& context, XmlNode parent, KeyForm form) {
    std::vector<ORVI_PARAM_EX> params;
    ReserveWithin(context.budget, kParamElement, params, CountChildren(parent, kParamElement));
    for (const XmlNode child : parent.Children()) {
        if (child.Is(kParamElement)) {
            params.push_back(ReadParam(context, child, form));
        }
    }
    return params;
}

// Whatever was read fits into the document again. Only what has been added since, such as the defaults of a
// transition, can lie too deep, and is not worth the whole save.
void WriteParam(XmlWriter& writer, const ORVI_PARAM_EX& param, KeyForm form) {
    if (!writer.CanNest()) {
        return;
    }
    writer.Element(kParamElement, [&] {
        writer.Attribute(kNameAttribute, param.m_szName);
        writer.Attribute(kValueTypeAttribute, param.m_szValueType);
        if (param.m_szName == kTemplateBufferName && writer.CanNest()) {
            writer.Element(kTemplateBufferElement, [&] { writer.Content(param.m_szValue); });
        } else {
            writer.Attribute(kValueAttribute, param.m_szValue);
        }
        if (!writer.CanNest()) {
            return;
        }
        for (const ORVI_LINEAR_EX& key : param.m_keys) {
            writer.Element(kKeyElement, [&] { WriteAttributes(writer, KeyAttributes(form), key); });
        }
    });
}

void WriteParams(XmlWriter& writer, std::span<const ORVI_PARAM_EX> params, KeyForm form) {
    for (const ORVI_PARAM_EX& param : params) {
        WriteParam(writer, param, form);
    }
}

}  // namespace orvi
