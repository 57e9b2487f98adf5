/*
 * Reads and writes an extended property as a tree whose members are parameters, nested lists and
 * video clips. All kinds share one vector in document order, so writing it from front to back
 * restores that order. Both element readers take their attributes first and then pass the children
 * to `ReadMembers`, which calls `ReadNested` for a nested list; this mutual recursion follows the
 * nesting of the XML. `WriteMembers` mirrors it by calling itself.
 */
#include "timeline/property_xml.h"

#include "timeline/clip_xml.h"
#include "timeline/param_xml.h"
#include "xml/attribute_table.h"

namespace orvi {
namespace {

constexpr std::string_view kNestedElement = "PARAMS";
constexpr TextView kDefaultNestedName = u"ParamsDummy";

constexpr Attribute<ORVI_EXTEND_PROPERTY_EX> kPropertyAttributes[] = {
    {"ID", &ORVI_EXTEND_PROPERTY_EX::m_nId},
    {"NAME", &ORVI_EXTEND_PROPERTY_EX::m_szName},
};

// Drops the first row, so "ID" must stay first in the table above. A nested list therefore neither
// reads nor writes an ID.
constexpr auto kNestedAttributes = std::span(kPropertyAttributes).subspan<1>();

// Declared ahead because it and `ReadNested` call each other.
void ReadMembers(const TimelineReadContext& context, std::string_view name, XmlNode element,
                 std::vector<PropertyMember>& members);

ORVI_EXTEND_PROPERTY_EX ReadNested(const TimelineReadContext& context, XmlNode element) {
    // The default goes in before the attributes are read, so a stored NAME replaces it and an
    // element without one keeps it.
    ORVI_EXTEND_PROPERTY_EX property{.m_szName = FieldText(kDefaultNestedName)};
    ReadAttributes(element, kNestedAttributes, property);
    ReadMembers(context, kNestedElement, element, property.m_members);
    return property;
}

/// `name` is the element's own, for the notice of a list that goes past the budget.
void ReadMembers(const TimelineReadContext& context, std::string_view name, XmlNode element,
                 std::vector<PropertyMember>& members) {
    // A member is as large as the largest of its kinds, so the list is made to fit.
    ReserveWithin(context.budget, name, members, CountChildrenIf(element, [](XmlNode child) {
                      // These must be the kinds that the loop below appends, or the budget would
                      // be charged for a different number of members. Two PARAM, one PARAMS and
                      // one unknown child count as 3; what lies inside the PARAMS is counted by
                      // its own call.
                      return child.Is(kParamElement) || child.Is(kNestedElement) || child.Is(kClipElement);
                  }));
    for (const XmlNode child : element.Children()) {
        if (child.Is(kParamElement)) {
            members.emplace_back(ReadParam(context, child));
        } else if (child.Is(kNestedElement)) {
            members.emplace_back(ReadNested(context, child));
        } else if (child.Is(kClipElement)) {
            members.emplace_back(ReadVideoClip(context, child));
        }
    }
}

void WriteMembers(XmlWriter& writer, const std::vector<PropertyMember>& members) {
    for (const PropertyMember& member : members) {
        if (const auto* param = std::get_if<ORVI_PARAM_EX>(&member)) {
            WriteParam(writer, *param);
        } else if (const auto* nested = std::get_if<ORVI_EXTEND_PROPERTY_EX>(&member)) {
            writer.Element(kNestedElement, [&] {
                WriteAttributes(writer, kNestedAttributes, *nested);
                WriteMembers(writer, nested->m_members);
            });
        } else {
            // Whatever is neither a parameter nor a nested list must be a video clip here, as
            // `std::get` throws for another alternative. A new kind of member needs its own branch
            // before this one.
            WriteVideoClip(writer, std::get<ORVI_CLIP_Video>(member));
        }
    }
}

}  // namespace

ORVI_EXTEND_PROPERTY_EX ReadProperty(const TimelineReadContext& context, XmlNode element) {
    ORVI_EXTEND_PROPERTY_EX property;
    ReadAttributes(element, kPropertyAttributes, property);
    ReadMembers(context, kPropertyElement, element, property.m_members);
    return property;
}

void WriteProperty(XmlWriter& writer, const ORVI_EXTEND_PROPERTY_EX& property) {
    writer.Element(kPropertyElement, [&] {
        WriteAttributes(writer, kPropertyAttributes, property);
        WriteMembers(writer, property.m_members);
    });
}

}  // namespace orvi
