/*
 * Turns a TIMELINE element of the old form into an ORVI_TIMELINE and back. Reading goes down
 * through group, composite, track and clip: a reader fills its record from an attribute table,
 * then walks the child elements and appends the records that the nested readers return. The same
 * tables and the same key form serve both directions, so a change to one affects stored projects
 * both ways. On the way down, tracks and effects that stand for dummy tracks are entered in the
 * track registry, and clip references go to the context. Writing follows the same nesting but
 * groups children by kind.
 */
#include <utility>
#include <vector>

#include "project/elements/template_3d_xml.h"
#include "project/elements/timeline_xml.h"
#include "timeline/clip_xml.h"
#include "timeline/effect_xml.h"
#include "timeline/extra_data_xml.h"
#include "timeline/param_xml.h"
#include "timeline/track_xml.h"
#include "xml/attribute_table.h"

namespace orvi {
namespace {

constexpr std::string_view kGroupElement = "GROUP";
constexpr std::string_view kCompositeElement = "COMPOSITE";

// Of a timeline, a group and a composite.
template <class Container>
constexpr Attribute<Container> kContainerAttributes[] = {
    {"ID", &Container::m_nId, Form::Signed},
    {"NAME", &Container::m_szName, Form::ReadOnly},
};

constexpr Attribute<ORVI_TRACK> kTrackAttributes[] = {
    {"ID", &ORVI_TRACK::m_nId, Form::Signed},
    {"NAME", &ORVI_TRACK::m_szName},
    {"MUTE", &ORVI_TRACK::m_bMute},
};

constexpr Attribute<ORVI_CLIP> kClipAttributes[] = {
    {"ID", &ORVI_CLIP::m_nId, Form::Signed},
    {"IDREF", &ORVI_CLIP::m_nIdRef, Form::Signed},
    {"NAME", &ORVI_CLIP::m_szName},
    {"START", &ORVI_CLIP::m_cnsStart},
    {"STOP", &ORVI_CLIP::m_cnsStop},
    {"SCENESTART", &ORVI_CLIP::m_cnsSceneStart},
    {"SCENESTOP", &ORVI_CLIP::m_cnsSceneStop},
    {"MEDIASTART", &ORVI_CLIP::m_cnsMediaStart},
    {"MEDIASTOP", &ORVI_CLIP::m_cnsMediaStop},
    {"MUTE", &ORVI_CLIP::m_bMute},
    {"STRETCHMODE", &ORVI_CLIP::m_szStretchMode},
    {"PANOVISIONMODE", &ORVI_CLIP::m_nPanoVisionMode, Form::Signed},
};

constexpr Attribute<ORVI_CLIP_EXTRA_DATA> kExtraDataAttributes[] = {
    {"ID", &ORVI_CLIP_EXTRA_DATA::m_nId, Form::Signed},
};

constexpr Attribute<ORVI_TRANSITION> kTransitionAttributes[] = {
    {"ID", &ORVI_TRANSITION::m_nId, Form::Signed},
    {"GUID", &ORVI_TRANSITION::m_szGuid},
    {"START", &ORVI_TRANSITION::m_cnsStart},
    {"STOP", &ORVI_TRANSITION::m_cnsStop},
};

constexpr Attribute<ORVI_EFFECT> kEffectAttributes[] = {
    {"ID", &ORVI_EFFECT::m_nId, Form::Signed}, {"NAME", &ORVI_EFFECT::m_szName},
    {"GUID", &ORVI_EFFECT::m_szGuid},          {"START", &ORVI_EFFECT::m_cnsStart},
    {"STOP", &ORVI_EFFECT::m_cnsStop},         {"MUTE", &ORVI_EFFECT::m_bMute},
};

// Carries what the nested readers share, so that they take one argument for it. It holds
// references only, and ReadTimelineOld builds it as a temporary for each group, so no reader may
// keep it after returning.
struct Reading {
    const TimelineReadContext& context;
    TrackRegistry& registry;
};

// The record is complete when it gets here, so the budget sees the clips of a track before the
// track itself. It is passed on as an rvalue because it may own a whole subtree.
template <class Record>
void Append(const Reading& reading, std::string_view element, std::vector<Record>& records, Record record) {
    AppendWithin(reading.context.budget, element, records, std::move(record));
}

// The parameters come from the same element as the attributes. KeyForm::Old has to match the form
// in WriteTransition, or a written transition would not read back.
ORVI_TRANSITION ReadTransition(const Reading& reading, XmlNode element) {
    ORVI_TRANSITION transition;
    ReadAttributes(element, kTransitionAttributes, transition);
    transition.m_params = ReadParams(reading.context, element, KeyForm::Old);
    return transition;
}

ORVI_EFFECT ReadEffect(const Reading& reading, XmlNode element) {
    ORVI_EFFECT effect;
    ReadAttributes(element, kEffectAttributes, effect);
    // An effect whose name has a dummy track's role is registered as a track as well. Its track
    // number is taken from the GUID attribute, not from ID: with GUID "7" and ID "3" it is
    // registered as track 7. The attributes must therefore be read before this test.
    if (IsDummyTrack(TrackRoleOf(effect.m_szName))) {
        reading.registry.RegisterTrack(effect.m_szName, ParseUInt(effect.m_szGuid), reading.context.budget);
    }
    effect.m_params = ReadParams(reading.context, element, KeyForm::Old);
    return effect;
}

ORVI_CLIP_EXTRA_DATA ReadClipExtraData(const Reading& reading, XmlNode element) {
    ORVI_CLIP_EXTRA_DATA block;
    ReadAttributes(element, kExtraDataAttributes, block);
    block.m_params = ReadParams(reading.context, element, KeyForm::Old);
    // The parameters of the child element are kept apart from the block's own, in
    // m_zephiEffectParams. Children of other names are passed over.
    for (const XmlNode child : element.Children()) {
        if (child.Is(kZephiEffectElement)) {
            ReadZephiEffect(reading.context, child, block.m_zephiEffectParams, KeyForm::Old);
        }
    }
    return block;
}

ORVI_CLIP ReadClip(const Reading& reading, XmlNode element) {
    ORVI_CLIP clip;
    ReadAttributes(element, kClipAttributes, clip);
    // Called without a test, so a context for this reader must supply noteClip. The callback in
    // title_xml.cpp casts the number back to unsigned: 0xFFFFFFFF passes through here as -1 and
    // comes out unchanged.
    reading.context.noteClip(static_cast<std::int32_t>(clip.m_nIdRef));
    for (const XmlNode child : element.Children()) {
        if (child.Is(kExtraDataElement)) {
            Append(reading, kExtraDataElement, clip.m_extraData, ReadClipExtraData(reading, child));
        } else if (child.Is(kEffectElement)) {
            Append(reading, kEffectElement, clip.m_effects, ReadEffect(reading, child));
        }
    }
    return clip;
}

ORVI_TRACK ReadTrack(const Reading& reading, XmlNode element) {
    ORVI_TRACK track;
    ReadAttributes(element, kTrackAttributes, track);
    // Registered before the children are read, so a track precedes the dummy tracks that its own
    // effects and those of its clips register. Moving this below the loop would reverse that
    // order.
    reading.registry.RegisterTrack(track.m_szName, track.m_nId, reading.context.budget);
    for (const XmlNode child : element.Children()) {
        if (child.Is(kClipElement)) {
            Append(reading, kClipElement, track.m_clips, ReadClip(reading, child));
        } else if (child.Is(kTransitionElement)) {
            Append(reading, kTransitionElement, track.m_transitions, ReadTransition(reading, child));
        } else if (child.Is(kEffectElement)) {
            Append(reading, kEffectElement, track.m_effects, ReadEffect(reading, child));
        }
    }
    return track;
}

ORVI_COMPOSITE ReadComposite(const Reading& reading, XmlNode element) {
    ORVI_COMPOSITE composite;
    ReadAttributes(element, kContainerAttributes<ORVI_COMPOSITE>, composite);
    for (const XmlNode child : element.Children()) {
        if (child.Is(kCompositeElement)) {
            // Composites nest, so the function calls itself once for each level, and the recursion
            // ends at a composite that has no composite among its children. Each level keeps its
            // own tracks, transitions and effects.
            Append(reading, kCompositeElement, composite.m_composites, ReadComposite(reading, child));
        } else if (child.Is(kTrackElement)) {
            Append(reading, kTrackElement, composite.m_tracks, ReadTrack(reading, child));
        } else if (child.Is(kTransitionElement)) {
            Append(reading, kTransitionElement, composite.m_transitions, ReadTransition(reading, child));
        } else if (child.Is(kEffectElement)) {
            Append(reading, kEffectElement, composite.m_effects, ReadEffect(reading, child));
        }
    }
    return composite;
}

ORVI_GROUP ReadGroup(const Reading& reading, XmlNode element) {
    ORVI_GROUP group;
    ReadAttributes(element, kContainerAttributes<ORVI_GROUP>, group);
    // Only composites are taken from a group. A TRACK placed directly in a GROUP is skipped
    // without an error.
    for (const XmlNode child : element.Children()) {
        if (child.Is(kCompositeElement)) {
            Append(reading, kCompositeElement, group.m_composites, ReadComposite(reading, child));
        }
    }
    return group;
}

/// Writes an element of that name for each record, and fills it with `fill`.
template <class Record>
void WriteEach(XmlWriter& writer, std::string_view name, const std::vector<Record>& records,
               void (*fill)(XmlWriter&, const Record&)) {
    // An empty list writes no element, which reads back as an empty list.
    for (const Record& record : records) {
        writer.Element(name, [&] { fill(writer, record); });
    }
}

void WriteTransition(XmlWriter& writer, const ORVI_TRANSITION& transition) {
    WriteAttributes(writer, kTransitionAttributes, transition);
    WriteParams(writer, transition.m_params, KeyForm::Old);
}

void WriteEffect(XmlWriter& writer, const ORVI_EFFECT& effect) {
    WriteAttributes(writer, kEffectAttributes, effect);
    WriteParams(writer, effect.m_params, KeyForm::Old);
}

void WriteClipExtraData(XmlWriter& writer, const ORVI_CLIP_EXTRA_DATA& block) {
    WriteAttributes(writer, kExtraDataAttributes, block);
    WriteParams(writer, block.m_params, KeyForm::Old);
    // The block's ID is written as the number of the nested effect. ReadClipExtraData gets only
    // parameters back from that element, so the number is derived anew at each write. The call is
    // made for an empty parameter set too.
    WriteZephiEffect(writer, static_cast<std::int32_t>(block.m_nId), block.m_zephiEffectParams, KeyForm::Old);
}

// Attributes go first, since XML holds them in the start tag, ahead of any child element.
void WriteClip(XmlWriter& writer, const ORVI_CLIP& clip) {
    WriteAttributes(writer, kClipAttributes, clip);
    WriteEach(writer, kExtraDataElement, clip.m_extraData, WriteClipExtraData);
    WriteEach(writer, kEffectElement, clip.m_effects, WriteEffect);
}

// Order is kept within a kind but not between kinds: a track read as EFFECT, CLIP, TRANSITION,
// CLIP is written as CLIP, CLIP, TRANSITION, EFFECT.
void WriteTrack(XmlWriter& writer, const ORVI_TRACK& track) {
    WriteAttributes(writer, kTrackAttributes, track);
    WriteEach(writer, kClipElement, track.m_clips, WriteClip);
    WriteEach(writer, kTransitionElement, track.m_transitions, WriteTransition);
    WriteEach(writer, kEffectElement, track.m_effects, WriteEffect);
}

// The composite's own effects go out after its nested composites and tracks. When the result is
// read again, dummy tracks named by those effects are thus registered after everything nested in
// the composite, whatever the order was in the first source.
void WriteComposite(XmlWriter& writer, const ORVI_COMPOSITE& composite) {
    WriteAttributes(writer, kContainerAttributes<ORVI_COMPOSITE>, composite);
    WriteEach(writer, kCompositeElement, composite.m_composites, WriteComposite);
    WriteEach(writer, kTrackElement, composite.m_tracks, WriteTrack);
    WriteEach(writer, kTransitionElement, composite.m_transitions, WriteTransition);
    WriteEach(writer, kEffectElement, composite.m_effects, WriteEffect);
}

void WriteGroup(XmlWriter& writer, const ORVI_GROUP& group) {
    WriteAttributes(writer, kContainerAttributes<ORVI_GROUP>, group);
    WriteEach(writer, kCompositeElement, group.m_composites, WriteComposite);
}

}  // namespace

// The caller supplies the registry, which gathers the tracks of this timeline while the groups are
// read. Children other than groups and 3D templates are ignored.
ORVI_TIMELINE ReadTimelineOld(const TimelineReadContext& context, TrackRegistry& registry, XmlNode element) {
    ORVI_TIMELINE timeline;
    ReadAttributes(element, kContainerAttributes<ORVI_TIMELINE>, timeline);
    for (const XmlNode child : element.Children()) {
        if (child.Is(kGroupElement)) {
            AppendWithin(context.budget, kGroupElement, timeline.m_groups,
                         ReadGroup({context, registry}, child));
        } else if (child.Is(k3DTemplateElement)) {
            // Adds to the same list each time, so the clips of several template elements end up
            // together, and WriteTimelineOld puts them out as one element.
            Read3DTemplate(child, timeline.m_3dTemplateClips, context.budget);
        }
    }
    return timeline;
}

void WriteTimelineOld(XmlWriter& writer, const ORVI_TIMELINE& timeline) {
    writer.Element(kTimelineElement, [&] {
        WriteAttributes(writer, kContainerAttributes<ORVI_TIMELINE>, timeline);
        WriteEach(writer, kGroupElement, timeline.m_groups, WriteGroup);
        Write3DTemplate(writer, timeline.m_3dTemplateClips);
    });
}

}  // namespace orvi
