/*
 * Moves clips of every kind between the Clip variant and the CLIP element. NewClipFor chooses the
 * kind from the element's tag, and ReadClipEx then fills that clip as the kind it already holds.
 * Both directions go through ForEachTable, so the tables in clip_format settle which attributes
 * there are and in what order. Child elements are read by one common function, but WriteChildren
 * saves only those meant for the kind.
 */
#include "timeline/clip_xml.h"

#include <tuple>

#include "base/unicode.h"
#include "timeline/attribute_xml.h"
#include "timeline/clip_format.h"
#include "timeline/effect_xml.h"
#include "timeline/extra_data_xml.h"
#include "timeline/property_xml.h"

namespace orvi {
namespace {

using clip_format::OneOf;

// Tries the alternatives of Clip in turn by recursion at compile time, ignoring case. The tag
// "orvi_clip_audio" fails at index 0, the video clip, and gives an empty audio clip at index 1; a
// tag that matches none reaches the end and gives nothing.
template <std::size_t Index = 0>
std::optional<Clip> NewClipOfTag(TextView tag) {
    if constexpr (Index == std::variant_size_v<Clip>) {
        return std::nullopt;
    } else {
        using Kind = std::variant_alternative_t<Index, Clip>;
        return EqualsNoCase(tag, clip_format::Of<Kind>::kTag) ? Kind() : NewClipOfTag<Index + 1>(tag);
    }
}

/// Calls `use` with each attribute table of the clip's kind, in written order, and the part that it describes.
template <class Kind, class Use>
void ForEachTable(Kind& clip, Use use) {
    using Plain = std::remove_const_t<Kind>;
    // The part is deduced from the table, and the cast picks the base of the clip that the table's
    // member pointers belong to. It stays const when the clip is const, as in writing.
    const auto useTable = [&]<class Part, std::size_t N>(const Attribute<Part>(&table)[N]) {
        use(table, static_cast<std::conditional_t<std::is_const_v<Kind>, const Part&, Part&>>(clip));
    };
    useTable(clip_format::kCommon<Plain>);
    std::apply([&](const auto&... tables) { (useTable(tables), ...); }, clip_format::Of<Plain>::kTables);
}

/// Makes room for a list of the clip, as many records as the element has children of that name, paid for before
/// any of them is read.
template <class Record>
void ReserveChildren(const TimelineReadContext& context, XmlNode element, std::string_view name,
                     std::vector<Record>& records) {
    ReserveWithin(context.budget, name, records, CountChildren(element, name));
}

// Children of different names may come mixed. The order within each list is kept, but not the
// order between lists, as WriteChildren saves one list after another.
void ReadCommonChildren(const TimelineReadContext& context, XmlNode element, ORVI_CLIP_EX& clip) {
    ReserveChildren(context, element, kExtraDataElement, clip.m_extraData);
    ReserveChildren(context, element, kPropertyElement, clip.m_properties);
    ReserveChildren(context, element, kAttributeGroupElement, clip.m_attributeGroups);
    ReserveChildren(context, element, kEffectElement, clip.m_effects);
    for (const XmlNode child : element.Children()) {
        if (child.Is(kExtraDataElement)) {
            clip.m_extraData.push_back(ReadExtraData(context, child));
        } else if (child.Is(kPropertyElement)) {
            clip.m_properties.push_back(ReadProperty(context, child));
        } else if (child.Is(kAttributeGroupElement)) {
            clip.m_attributeGroups.push_back(ReadAttributeGroup(context.budget, child));
        } else if (child.Is(kEffectElement)) {
            clip.m_effects.push_back(ReadEffectEx(context, child));
        }
    }
}

template <class Kind>
void ReadKind(const TimelineReadContext& context, XmlNode element, Kind& clip) {
    ForEachTable(clip, [element](const auto& table, auto& part) { ReadAttributes(element, table, part); });
    // The id is known only once the tables have been read. Noting it before the children puts a
    // clip ahead of those nested in its properties.
    context.noteClip(clip.m_nIdRef);
    ReadCommonChildren(context, element, clip);
    // Smart-sound and effect clips have no place for transitions, so their TRANSITION children are
    // passed over.
    if constexpr (std::derived_from<Kind, ClipTransitions>) {
        ReadTransitions(context, element, clip);
    }
}

// The conditions are the kind's choice of children. An audio clip, for instance, saves extra data,
// properties, effects and transitions, but not the attribute groups that it may have read. An
// effect clip saves its effects alone.
template <class Kind>
void WriteChildren(XmlWriter& writer, const Kind& clip) {
    if constexpr (!OneOf<Kind, ORVI_CLIP_Effect>) {
        for (const ORVI_CLIP_EXTRA_DATA_EX& block : clip.m_extraData) {
            WriteExtraData(writer, block);
        }
    }
    if constexpr (OneOf<Kind, ORVI_CLIP_Video, ORVI_CLIP_Audio>) {
        for (const ORVI_EXTEND_PROPERTY_EX& property : clip.m_properties) {
            WriteProperty(writer, property);
        }
    }
    if constexpr (OneOf<Kind, ORVI_CLIP_Video>) {
        for (const ORVI_ATTRIBUTES_EX& group : clip.m_attributeGroups) {
            WriteAttributeGroup(writer, group);
        }
    }
    for (const ORVI_EFFECT_EX& effect : clip.m_effects) {
        WriteEffectEx(writer, effect);
    }
    if constexpr (std::derived_from<Kind, ClipTransitions>) {
        WriteTransitions(writer, clip);
    }
}

// All attributes go out before the first child, as they belong to the element's start tag.
template <class Kind>
void WriteKind(XmlWriter& writer, const Kind& clip) {
    writer.Element(kClipElement, [&] {
        ForEachTable(clip, [&](const auto& table, const auto& part) { WriteAttributes(writer, table, part); });
        WriteChildren(writer, clip);
    });
}

}  // namespace

std::optional<Clip> NewClipFor(XmlNode element) {
    return NewClipOfTag(FromUtf8(element.FindAttribute(clip_format::kTagAttribute).Value()));
}

// The clip has to be empty because its lists are added to, not replaced. The element's tag isn't
// compared with the clip's kind again.
void ReadClipEx(const TimelineReadContext& context, XmlNode element, Clip& clip) {
    Visit(clip, [&](auto& kind) { ReadKind(context, element, kind); });
}

void WriteClipEx(XmlWriter& writer, const Clip& clip) {
    Visit(clip, [&](const auto& kind) { WriteKind(writer, kind); });
}

// The tag isn't looked at: an element tagged as an audio clip is read with the video tables, and
// WriteVideoClip then saves it with the video tag.
ORVI_CLIP_Video ReadVideoClip(const TimelineReadContext& context, XmlNode element) {
    ORVI_CLIP_Video clip;
    ReadKind(context, element, clip);
    return clip;
}

void WriteVideoClip(XmlWriter& writer, const ORVI_CLIP_Video& clip) {
    WriteKind(writer, clip);
}

}  // namespace orvi
