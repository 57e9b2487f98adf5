/*
 * Builds the nested XML of old projects from the inside out: clips, effects and transitions become
 * the children of tracks, tracks those of composites, and composites those of the two groups. Each
 * function only joins strings and keeps no state, so the pieces can be made in any order. Children
 * go in as they are and must already be XML.
 */
#include "support/old_project_xml.h"

#include <initializer_list>
#include <utility>

namespace orvi::test {
namespace {

std::string Joined(std::string_view before, std::string_view middle, std::string_view after = {}) {
    return std::string(before).append(middle).append(after);
}

/// `attributes`, and those of `defaults` that it does not name.
std::string WithDefaults(std::string_view attributes,
                         std::initializer_list<std::pair<std::string_view, std::int64_t>> defaults) {
    // The space in front lets the search below find a name that comes first in `attributes`. With
    // the space and the equals sign around the name, ID is not mistaken for the start of IDREF.
    std::string all = Joined(" ", attributes);
    for (const auto& [name, value] : defaults) {
        if (all.find(Joined(" ", name, "=")) == std::string::npos) {
            all += AttributeXml(name, value);
        }
    }
    return all;
}

std::string TimedXml(std::string_view guid, Time start, Time stop) {
    return AttributeXml("GUID", guid) + AttributeXml("START", start) + AttributeXml("STOP", stop);
}

}  // namespace

std::string OldGroupsXml(std::string_view video, std::string_view audio) {
    return ElementXml("GROUP", AttributeXml("ID", 0), OldCompositeXml(video)) +
           ElementXml("GROUP", AttributeXml("ID", 1), OldCompositeXml(audio));
}

std::string OldCompositeXml(std::string_view children) {
    return ElementXml("COMPOSITE", {}, children);
}

std::string OldTrackXml(std::string_view role, int id, std::string_view children, std::string_view attributes) {
    // NAME is written in any case, so `attributes` must not hold one, or the element would have it
    // twice. An ID in `attributes` wins over `id`.
    return ElementXml(
        "TRACK", AttributeXml("NAME", Joined("ORVI_", role, "_TRACK")) + WithDefaults(attributes, {{"ID", id}}),
        children);
}

std::string MainVideoXml(int id, std::string_view a, std::string_view b) {
    return OldCompositeXml(OldTrackXml("MVIDEO_A", id, a) + OldTrackXml("MVIDEO_B", id, b));
}

std::string MainAudioXml(int id, std::string_view a, std::string_view b) {
    return OldCompositeXml(OldTrackXml("MAUDIO_A", id, a) + OldTrackXml("MAUDIO_B", id, b));
}

std::string OldClipXml(int idRef, Time start, Time stop, std::string_view attributes,
                       std::string_view children) {
    // The lengths come from the parameters, not from `attributes`: with a start of 2 s and a stop
    // of 5 s, SCENESTOP and MEDIASTOP are 3 s, even if `attributes` gives another START.
    return ElementXml("CLIP",
                      WithDefaults(attributes, {{"ID", 0},
                                                {"IDREF", idRef},
                                                {"START", start},
                                                {"STOP", stop},
                                                {"SCENESTART", 0},
                                                {"SCENESTOP", stop - start},
                                                {"MEDIASTART", 0},
                                                {"MEDIASTOP", stop - start}}),
                      children);
}

std::string OldExtraDataXml(std::string_view params) {
    return ElementXml("CLIP_EXTRA_DATA", {}, params);
}

std::string OldTransitionXml(std::string_view guid, Time start, Time stop, std::string_view params) {
    return ElementXml("TRANSITION", TimedXml(guid, start, stop), params);
}

std::string OldEffectXml(std::string_view guid, Time start, Time stop, std::string_view params,
                         std::string_view attributes) {
    return ElementXml("EFFECT", TimedXml(guid, start, stop) + WithDefaults(attributes, {{"ID", 0}}), params);
}

std::string DummyEffectXml(std::string_view role, int trackId) {
    // GUID holds the track's ID as a decimal number here: TITLE and 4 give the name
    // ORVI_TITLE_DUMMY and the GUID 4.
    return ElementXml("EFFECT",
                      AttributeXml("NAME", Joined("ORVI_", role, "_DUMMY")) + AttributeXml("GUID", trackId));
}

}  // namespace orvi::test
