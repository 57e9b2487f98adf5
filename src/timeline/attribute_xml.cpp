/*
 * Turns the ATTRIBUTES element into a group of records and back, with the element's own name
 * serving as the attribute's name. Only the top level is checked against the engine's keys; what
 * is nested below a known attribute is kept whatever its name. Writing follows the stored order
 * and doesn't check the names again.
 */
#include "timeline/attribute_xml.h"

#include "base/unicode.h"
#include "timeline/attribute_names.h"
#include "xml/attribute_table.h"

namespace orvi {
namespace {

constexpr Attribute<ORVI_ATTRIBUTE_PARAM_EX> kItemAttributes[] = {
    {"TYPE", &ORVI_ATTRIBUTE_PARAM_EX::m_szType},
    {"VALUE", &ORVI_ATTRIBUTE_PARAM_EX::m_szValue},
};

ORVI_ATTRIBUTE_PARAM_EX ReadItem(LoadBudget& budget, XmlNode element) {
    ORVI_ATTRIBUTE_PARAM_EX item;
    item.m_szName = FromUtf8(element.Name());
    ReadAttributes(element, kItemAttributes, item);
    // Room is paid for before the recursion goes deeper. The count takes elements only, so it
    // matches the filter of the loop below.
    ReserveWithin(budget, kAttributeGroupElement, item.m_attributes,
                  CountChildrenIf(element, [](XmlNode child) { return child.IsElement(); }));
    for (const XmlNode child : element.Children()) {
        if (child.IsElement()) {
            item.m_attributes.push_back(ReadItem(budget, child));
        }
    }
    return item;
}

void WriteItem(XmlWriter& writer, const ORVI_ATTRIBUTE_PARAM_EX& item) {
    writer.Element(ToUtf8(item.m_szName), [&] {
        WriteAttributes(writer, kItemAttributes, item);
        for (const ORVI_ATTRIBUTE_PARAM_EX& nested : item.m_attributes) {
            WriteItem(writer, nested);
        }
    });
}

}  // namespace

ORVI_ATTRIBUTES_EX ReadAttributeGroup(LoadBudget& budget, XmlNode element) {
    ORVI_ATTRIBUTES_EX group;
    for (const XmlNode child : element.Children()) {
        // An unknown name gives the zero GUID, so this test drops the child, with all that is
        // nested in it, before anything is charged for it.
        if (AttributeGuidFromName(FromUtf8(child.Name())) != GUID{}) {
            AppendWithin(budget, kAttributeGroupElement, group.m_attributes, ReadItem(budget, child));
        }
    }
    return group;
}

void WriteAttributeGroup(XmlWriter& writer, const ORVI_ATTRIBUTES_EX& group) {
    writer.Element(kAttributeGroupElement, [&] {
        for (const ORVI_ATTRIBUTE_PARAM_EX& item : group.m_attributes) {
            WriteItem(writer, item);
        }
    });
}

}  // namespace orvi
