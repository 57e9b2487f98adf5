/*
 * Reads and writes a clip's user data, keeping the order in which parameters and transition groups
 * are mixed. The two are held in separate lists, so each group remembers how many parameters stand
 * before it. ReadExtraData gets these positions from AppendGroup as it goes through the children,
 * and WriteParamsAndGroups uses them to merge the lists again. The Zephi-effect parameters have a
 * list of their own and are written last.
 */
#include "timeline/extra_data_xml.h"

#include "xml/attribute_table.h"

namespace orvi {
namespace {

constexpr std::string_view kIdAttribute = "ID";
constexpr std::string_view kGroupElement = "PARAMTRANS";
constexpr std::string_view kGroupNameAttribute = "NAME";

constexpr Attribute<ORVI_CLIP_EXTRA_DATA_EX> kExtraDataAttributes[] = {
    {kIdAttribute, &ORVI_CLIP_EXTRA_DATA_EX::m_nId},
};

/// A group of another name than the two known ones keeps its name and nothing else.
ORVI_PARAM_EX_TRANSITION_USER_DATA ReadGroup(const TimelineReadContext& context, XmlNode element) {
    // Only the name is set here. The position stays 0 until AppendGroup fills it in.
    ORVI_PARAM_EX_TRANSITION_USER_DATA group{
        context.names.Intern(element.FindAttribute(kGroupNameAttribute).Value())};
    if (EqualsNoCase(group.m_szName, kPreTransitionGroup) ||
        EqualsNoCase(group.m_szName, kPostTransitionGroup)) {
        group.m_params = ReadParams(context, element);
    }
    return group;
}

void WriteGroup(XmlWriter& writer, const ORVI_PARAM_EX_TRANSITION_USER_DATA& group) {
    writer.Element(kGroupElement, [&] {
        writer.Attribute(kGroupNameAttribute, group.m_szName);
        WriteParams(writer, group.m_params);
    });
}

// With three parameters and groups at positions 1 and 3, the output is parameter 0, the first
// group, parameters 1 and 2, the second group. `next` only moves forward, so the groups must be in
// order of position; those with equal positions follow one another directly.
void WriteParamsAndGroups(XmlWriter& writer, const ORVI_CLIP_EXTRA_DATA_EX& block) {
    std::size_t next = 0;
    for (const ORVI_PARAM_EX_TRANSITION_USER_DATA& group : block.m_groups) {
        // A position past the end, as after parameters were removed, just stops at the last one.
        // This bound also keeps `next` within the size, which subspan below requires.
        for (; next < group.m_nPosition && next < block.m_params.size(); ++next) {
            WriteParam(writer, block.m_params[next]);
        }
        WriteGroup(writer, group);
    }
    WriteParams(writer, std::span(block.m_params).subspan(next));
}

}  // namespace

ORVI_CLIP_EXTRA_DATA_EX ReadExtraData(const TimelineReadContext& context, XmlNode element) {
    ORVI_CLIP_EXTRA_DATA_EX block;
    ReadAttributes(element, kExtraDataAttributes, block);
    ReserveWithin(context.budget, kParamElement, block.m_params, CountChildren(element, kParamElement));
    for (const XmlNode child : element.Children()) {
        if (child.Is(kParamElement)) {
            block.m_params.push_back(ReadParam(context, child));
        } else if (child.Is(kGroupElement)) {
            // Groups are paid for one at a time, each before its contents are read.
            ReserveWithin(context.budget, kGroupElement, block.m_groups, 1);
            // The position comes from the parameters added up to now, so parameters and groups
            // must be handled in one pass, in document order.
            block.AppendGroup(ReadGroup(context, child));
        } else if (child.Is(kZephiEffectElement)) {
            // Should a block have several of these elements, their parameters end up in one list
            // and are saved as one element.
            ReadZephiEffect(context, child, block.m_zephiEffectParams);
        }
    }
    return block;
}

void WriteExtraData(XmlWriter& writer, const ORVI_CLIP_EXTRA_DATA_EX& block) {
    writer.Element(kExtraDataElement, [&] {
        WriteAttributes(writer, kExtraDataAttributes, block);
        WriteParamsAndGroups(writer, block);
        WriteZephiEffect(writer, block.m_nId, block.m_zephiEffectParams);
    });
}

void ReadZephiEffect(const TimelineReadContext& context, XmlNode element, std::vector<ORVI_PARAM_EX>& params,
                     KeyForm form) {
    // Counts every node, because the loop below makes a parameter of every node.
    ReserveWithin(context.budget, kParamElement, params,
                  CountChildrenIf(element, [](XmlNode) { return true; }));
    for (const XmlNode node : element.Children()) {
        params.push_back(ReadParam(context, node, form));
    }
}

// The element is written even when there are no parameters. It repeats the block's id as its own
// ID, which ReadZephiEffect doesn't read back.
void WriteZephiEffect(XmlWriter& writer, std::int32_t blockId, std::span<const ORVI_PARAM_EX> params,
                      KeyForm form) {
    // A block at the deepest level was read without this element, and has to be saved without it.
    if (!writer.CanNest()) {
        return;
    }
    writer.Element(kZephiEffectElement, [&] {
        writer.SetNumericAttribute(kIdAttribute, blockId);
        WriteParams(writer, params, form);
    });
}

}  // namespace orvi
