/*
 * Reads and writes INFORMATION through one attribute table over a temporary Information, which
 * joins the project's information block with values kept elsewhere in the state. Reading starts
 * from defaults, lets the attributes override them, and then spreads the result over project, host
 * data and traits; writing gathers it from the project, host data and traits again. An element
 * kept from a loaded document bypasses the table and is copied attribute by attribute.
 */
#include "project/elements/information_xml.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "base/guid.h"
#include "base/hex.h"
#include "xml/attribute_table.h"

namespace orvi {
namespace {

constexpr AspectRatio kNormalAspect{4, 3};
constexpr AspectRatio kWideAspect{16, 9};
constexpr std::string_view kPackProjectAttribute = "PACKPROJECT";

/// The element holds more than the information block.
struct Information : ORVI_PROJECT_INFO {
    // WriteInformation fills this struct by position, so the base and the members up to `packed`
    // must keep their order.
    Bytes authoringData;
    Text templateScript;
    bool packed = false;
    // Tells an aspect ratio that was given from the default one; it is not written.
    bool hasAspect = false;
};

/// Takes a number off the front of the text, as "%u" scans it.
std::optional<std::uint32_t> TakeNumber(std::string_view& text) {
    std::size_t digits = text.find_first_not_of(" \t\n\r");
    if (digits != std::string_view::npos && (text[digits] == '+' || text[digits] == '-')) {
        ++digits;
    }
    // For blank text `digits` is npos, which the test below catches. When digits run to the end,
    // the search gives npos and the minimum turns it into the size.
    const std::size_t end = std::min(text.size(), text.find_first_not_of("0123456789", digits));
    if (digits >= end) {
        return std::nullopt;
    }
    // ParseUInt gets all the remaining text and has to stop at the first character that is no
    // digit: "16:9" gives 16 and leaves ":9". On failure the text is not shortened.
    const std::uint32_t number = ParseUInt(text);
    text.remove_prefix(end);
    return number;
}

void ReadProjectId(Information& info, std::string_view value) {
    // A lone brace cannot pass both tests, so the size is at least 2 when 2 is taken off. Text
    // without both braces gives the zero GUID instead of an error.
    const bool inBraces = value.starts_with('{') && value.ends_with('}');
    info.projectId = inBraces ? TextToGuid(FromUtf8(value.substr(1, value.size() - 2))) : GUID{};
}

void WriteProjectId(const Information& info, std::string_view name, XmlWriter& writer) {
    writer.Attribute(name, Concat(u"{", LowerCase(GuidToText(info.projectId)), u"}"));
}

// Old projects only say whether the picture is wide.
void ReadAspectRatio(Information& info, std::string_view value) {
    // The word sets a base and numbers then override it: "TRUE" ends as 16:9, "FALSE" as 4:3 and
    // "1:1" as 1:1.
    AspectRatio aspect = value == "TRUE" ? kWideAspect : kNormalAspect;
    ScanAspectRatio(value, aspect.x, aspect.y);
    info.dwAspectRatioX = aspect.x;
    info.dwAspectRatioY = aspect.y;
    // An empty value yields 4:3 in the information block but does not count as given, so
    // ReadInformation leaves the aspect in the traits alone.
    info.hasAspect = !value.empty();
}

void WriteAspectRatio(const Information& info, std::string_view name, XmlWriter& writer) {
    writer.Attribute(name, Concat(DecimalText(info.dwAspectRatioX), u":", DecimalText(info.dwAspectRatioY)));
}

void ReadUseZnvs(Information& info, std::string_view value) {
    info.bUseZnvs = value == "TRUE" ? 1 : 0;
}

void WriteUseZnvs(const Information& info, std::string_view name, XmlWriter& writer) {
    // The attribute is left out when the flag is off, whereas EnableLipsSync is written either
    // way.
    if (info.bUseZnvs != 0) {
        writer.FlagAttribute(name, true);
    }
}

void ReadZnvsMode(Information& info, std::string_view value) {
    // An empty value keeps the default mode of 1.
    if (!value.empty()) {
        info.dwZnvsMode = ParseUInt(value);
    }
}

void WriteZnvsMode(const Information& info, std::string_view name, XmlWriter& writer) {
    writer.SetNumericAttribute(name, static_cast<std::int32_t>(info.dwZnvsMode));
}

void ReadAuthoringData(Information& info, std::string_view value) {
    info.authoringData = HexDecode(FromUtf8(value));
}

void WriteAuthoringData(const Information& info, std::string_view name, XmlWriter& writer) {
    writer.Attribute(name, HexEncode(info.authoringData));
}

void ReadTemplateScript(Information& info, std::string_view value) {
    info.templateScript = FromUtf8(value);
}

void WriteTemplateScript(const Information& info, std::string_view name, XmlWriter& writer) {
    if (!info.templateScript.empty()) {
        writer.Attribute(name, info.templateScript);
    }
}

void ReadLipSync(Information& info, std::string_view value) {
    info.bEnableLipsSync = value == "TRUE" ? 1 : 0;
}

void WriteLipSync(const Information& info, std::string_view name, XmlWriter& writer) {
    writer.FlagAttribute(name, info.bEnableLipsSync != 0);
}

constexpr Attribute<Information> kInformationAttributes[] = {
    {"PROJECT", &Information::szProject},
    {"AUTHOR", &Information::szAuthor},
    {"DESCRIPTION", &Information::szDescription},
    {"CREATEDATE", &Information::szCreateDate},
    {"CLASS", &Information::szClass},
    {"COMPANY", &Information::szCompany},
    {"KEYWORD", &Information::szKeyword},
    {"PROJECTID", ReadProjectId, WriteProjectId},
    {"ASPECTRATIO", ReadAspectRatio, WriteAspectRatio},
    {"USEZNVS", ReadUseZnvs, WriteUseZnvs},
    {"ZNVSMODE", ReadZnvsMode, WriteZnvsMode},
    {"AUTHORINGDATA", ReadAuthoringData, WriteAuthoringData},
    {kPackProjectAttribute, &Information::packed},
    {"TEMPLATESCRIPT", ReadTemplateScript, WriteTemplateScript},
    {"EnableLipsSync", ReadLipSync, WriteLipSync},
    {"MODIFYDATE", &Information::szModifyDate, Form::ReadOnly},
};

/// What holds where the element is silent. The lip-sync flag follows from the project's version.
Information DefaultInformation(const ProjectState& state) {
    Information info;
    info.dwAspectRatioX = kNormalAspect.x;
    info.dwAspectRatioY = kNormalAspect.y;
    info.dwZnvsMode = 1;
    info.bEnableLipsSync = state.project.m_info.bEnableLipsSync;
    return info;
}

}  // namespace

void ScanAspectRatio(std::string_view text, std::uint32_t& x, std::uint32_t& y) {
    const std::optional<std::uint32_t> first = TakeNumber(text);
    x = first.value_or(x);
    // The second number is tried only after a first one and a colon, so ":9" changes neither
    // value, and "16" changes x alone.
    if (first && text.starts_with(':')) {
        text.remove_prefix(1);
        y = TakeNumber(text).value_or(y);
    }
}

void ReadInformation(XmlNode element, ProjectState& state) {
    // The defaults take the lip-sync flag from the state's information block, so this must come
    // before the block is overwritten below, and after the project's version has set the flag.
    Information info = DefaultInformation(state);
    info.templateScript = std::move(state.hostData.m_szTemplateScript);  // It stays unless the element has one.
    ReadAttributes(element, kInformationAttributes, info);

    // Only the base part is copied here; the other members go to their own places in the state
    // below.
    state.project.m_info = static_cast<const ORVI_PROJECT_INFO&>(info);
    state.hostData.m_authoringData = std::move(info.authoringData);
    state.hostData.m_szTemplateScript = std::move(info.templateScript);
    // The information block has just taken 4:3 if nothing was given, but the traits change only
    // for a ratio that the element states.
    if (info.hasAspect) {
        state.traits.aspect = {info.dwAspectRatioX, info.dwAspectRatioY};
    }
    // A project that is not packed leaves the flag as the host set it.
    if (info.packed) {
        state.traits.NotePackedDocument();
    }
}

void WriteInformation(XmlWriter& writer, const ProjectState& state) {
    const Information info{state.project.m_info, state.hostData.m_authoringData,
                           state.hostData.m_szTemplateScript, state.traits.IsPacked()};
    writer.Element(kInformationElement, [&] { WriteAttributes(writer, kInformationAttributes, info); });
}

void WriteKeptInformation(XmlWriter& writer, XmlNode element, bool packed) {
    writer.Element(element.Name(), [&] {
        for (const XmlAttribute attribute : element.Attributes()) {
            if (attribute.Is(kPackProjectAttribute)) {
                writer.FlagAttribute(attribute.Name(), packed);
            } else {
                writer.Copy(attribute);
            }
        }
        // The loop can only correct an attribute that is there. One that is missing is added for a
        // packed project, while an unpacked one stays without it.
        if (packed && !element.FindAttribute(kPackProjectAttribute)) {
            writer.FlagAttribute(kPackProjectAttribute, packed);
        }
        // Children have to follow the last attribute, since attributes belong to the start tag.
        writer.CopyChildren(element);
    });
}

}  // namespace orvi
