/*
 * Reads and writes effects and transitions, each as attributes from a table followed by
 * parameters, which ReadParams and WriteParams handle. The two transitions of a clip are told
 * apart by their stored name, not by their place among the children. ReadTransitions sorts them by
 * that name into two optional slots, and WriteTransitions saves the slots that are filled.
 */
#include "timeline/effect_xml.h"

#include <utility>

#include "timeline/param_xml.h"
#include "xml/attribute_table.h"

namespace orvi {
namespace {

// The order of the entries, across each row and then down, is the order in which they are written.
constexpr Attribute<ORVI_EFFECT_EX> kEffectAttributes[] = {
    {"ID", &ORVI_EFFECT_EX::m_nId},           {"NAME", &ORVI_EFFECT_EX::m_szName},
    {"GUID", &ORVI_EFFECT_EX::m_szGuid},      {"START", &ORVI_EFFECT_EX::m_cnsStart},
    {"STOP", &ORVI_EFFECT_EX::m_cnsStop},     {"MUTE", &ORVI_EFFECT_EX::m_bMute},
    {"VALID", &ORVI_EFFECT_EX::m_bValid},     {"PRESET", &ORVI_EFFECT_EX::m_nPreset},
    {"VERSION", &ORVI_EFFECT_EX::m_nVersion},
};

// A transition's name is stored as TRANSITIONNAME, where an effect has NAME. ReadTransitions
// depends on this value to find the slot.
constexpr Attribute<ORVI_TRANSITION_EX> kTransitionAttributes[] = {
    {"ID", &ORVI_TRANSITION_EX::m_nId},
    {"GUID", &ORVI_TRANSITION_EX::m_szGuid},
    {"START", &ORVI_TRANSITION_EX::m_cnsStart},
    {"STOP", &ORVI_TRANSITION_EX::m_cnsStop},
    {"TRANSITIONNAME", &ORVI_TRANSITION_EX::m_szName},
    {"ADDSTILL", &ORVI_TRANSITION_EX::m_bAddStill},
};

ORVI_TRANSITION_EX ReadTransition(const TimelineReadContext& context, XmlNode element) {
    ORVI_TRANSITION_EX transition;
    ReadAttributes(element, kTransitionAttributes, transition);
    transition.m_params = ReadParams(context, element);
    return transition;
}

void WriteTransition(XmlWriter& writer, const ORVI_TRANSITION_EX& transition) {
    writer.Element(kTransitionElement, [&] {
        WriteAttributes(writer, kTransitionAttributes, transition);
        WriteParams(writer, transition.m_params);
    });
}

}  // namespace

ORVI_EFFECT_EX ReadEffectEx(const TimelineReadContext& context, XmlNode element) {
    ORVI_EFFECT_EX effect;
    ReadAttributes(element, kEffectAttributes, effect);
    effect.m_params = ReadParams(context, element);
    return effect;
}

void WriteEffectEx(XmlWriter& writer, const ORVI_EFFECT_EX& effect) {
    writer.Element(kEffectElement, [&] {
        WriteAttributes(writer, kEffectAttributes, effect);
        WriteParams(writer, effect.m_params);
    });
}

void ReadTransitions(const TimelineReadContext& context, XmlNode clipElement, ClipTransitions& clip) {
    for (const XmlNode child : clipElement.Children()) {
        if (!child.Is(kTransitionElement)) {
            continue;
        }
        // The whole element has to be read first, since its name is one of the attributes. One
        // that turns out to fit neither end has thus had its parameters read as well.
        ORVI_TRANSITION_EX transition = ReadTransition(context, child);
        if (EqualsNoCase(transition.m_szName, kPreTransitionName)) {
            // A later transition for the same end replaces the earlier one entirely, parameters
            // included; the two are not merged.
            clip.m_preTransition = std::move(transition);
        } else if (EqualsNoCase(transition.m_szName, kPostTransitionName)) {
            clip.m_postTransition = std::move(transition);
        }
    }
}

// The pre-transition goes first, whatever the order was on reading, and an empty slot writes
// nothing. The name is saved as the transition holds it, so one placed in a slot by code must
// carry that slot's name, or reading would move it to the other slot or drop it.
void WriteTransitions(XmlWriter& writer, const ClipTransitions& clip) {
    if (clip.m_preTransition) {
        WriteTransition(writer, *clip.m_preTransition);
    }
    if (clip.m_postTransition) {
        WriteTransition(writer, *clip.m_postTransition);
    }
}

}  // namespace orvi
