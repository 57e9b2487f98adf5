// Projects of the versions before 800, each with the track layout that its version stores: A/B rolls with
// transitions, overlays with their placement, titles, the effect track, the main sound, voice and music.
#include "base/hex.h"
#include "base/unicode.h"
#include "corpus/corpus.h"
#include "support/module_standins.h"
#include "support/old_project_xml.h"

namespace orvi::compare {
namespace {

using namespace orvi::test;

// The library IDs, which the clips refer to. The red colour is in the library but on no clip.
enum Medium : int { kFilm, kSong, kPhoto, kRed, kVoice, kBeach, kRefused, kSky };

/// Every version, each with the layout that it stores.
std::vector<OldLayout> Layouts() {
    // The result starts with the project without a version, then the first known layout, then
    // 0300, then the rest. The two added ones borrow the first layout and change only its version.
    // 0300 goes in first: were the front already taken by the empty version, position 1 would put
    // 0300 ahead of the first layout.
    std::vector<OldLayout> layouts(std::begin(kOldLayouts), std::end(kOldLayouts));
    OldLayout third = kOldLayouts[0];
    third.version = "0300";
    layouts.insert(layouts.begin() + 1, third);
    OldLayout withoutVersion = kOldLayouts[0];
    withoutVersion.version = "";
    layouts.insert(layouts.begin(), withoutVersion);
    return layouts;
}

// Children come before attributes here, the reverse of OldClipXml, so the two change places in the
// call.
std::string Clip(int idRef, double start, double stop, std::string_view children = {},
                 std::string_view attributes = {}) {
    return OldClipXml(idRef, static_cast<Time>(start * kSecond), static_cast<Time>(stop * kSecond), attributes,
                      children);
}

std::string Transition(std::string_view guid, double start, double stop, std::string_view params = {}) {
    return OldTransitionXml(guid, static_cast<Time>(start * kSecond), static_cast<Time>(stop * kSecond),
                            params);
}

// A parameter with no value of its own, only keys, each a second and the value at that time. {{1,
// "1"}, {2, "0"}} holds 1 at one second and falls to 0 at two.
std::string Keys(std::string_view name, std::initializer_list<std::pair<double, const char*>> keys) {
    std::string linears;
    for (const auto& [second, value] : keys) {
        linears += LinearXml(static_cast<Time>(second * kSecond), value);
    }
    return ParamXml(name, "", "FLOAT", linears);
}

// The volume effect has no span, as both its times are 0; what it does lies in its parameters.
std::string Sound(std::string_view params) {
    return OldEffectXml("volume", 0, 0, params);
}

/// The A and B rolls, B one shorter, with their transitions on B.
std::string MainVideo() {
    const std::string lostOriginal =
        OldExtraDataXml(ParamXml("ORVI_VIDEO_USERDATA_ORI_FILENAME", ToUtf8(StoredMedium("x-original.jpg"))));
    const std::string a = Clip(kFilm, 0, 4) + Clip(kPhoto, 6, 10) + Clip(kRefused, 12, 14, lostOriginal);
    // The rolls overlap at 3 to 4, 6 to 7, 9 to 10 and 12 to 13 seconds, and each overlap has
    // exactly one transition over the same span. Moving a clip on either roll means moving the
    // transition with it.
    const std::string b =
        Clip(kBeach, 3, 7) + Clip(kFilm, 9, 13, {}, R"(MEDIASTART="20000000" MEDIASTOP="60000000")") +
        Transition(R"(HOV_PlugIn.dll\DSP_TR_WipeLeft)", 3, 4) + Transition("iris", 6, 7) +
        Transition("fade", 9, 10, ParamXml("Progress", "0", "DOUBLE")) + Transition("fade", 12, 13);
    return OldTrackXml("MVIDEO_A", 0, a) + OldTrackXml("MVIDEO_B", 0, b);
}

std::string VideoGroup(const OldLayout& layout) {
    const std::string blur =
        OldEffectXml("blur", 2 * kSecond, 5 * kSecond,
                     ParamXml("Radius", "1.5", "FLOAT", LinearXml(0, "1.5") + LinearXml(kSecond, "2.5")));
    std::string group = OldCompositeXml(MainVideo() + DummyEffectXml("EFFECT", 2) + blur);
    // Only the first overlay track has clips, each with a placement of the same span; the others
    // are written empty so that the layout's tracks are all there. A layout without overlays skips
    // the loop, so front() is not called on an empty list.
    for (const int id : layout.pips) {
        const std::string clips =
            Clip(kBeach, 1, 3) + Transition("place", 1, 3) + Clip(kSky, 4, 5) + Transition("place", 4, 5);
        group += OldTrackXml("PIP", id, id == layout.pips.front() ? clips : "");
    }
    // Versions before 0500 store the script as hex text. Versions compare as text, which works
    // because they all have four digits. An empty version sorts before every other, so it is
    // excluded by name and takes the later form, although its layout is that of the first version.
    const Text script = layout.version < "0500" && !layout.version.empty()
                            ? HexEncode(ScriptBytes({u"data Hello"}))
                            : Script({u"data Hello"});
    for (const int id : layout.titles) {
        group += DummyEffectXml("TITLE", id);
        if (id == layout.titles.front()) {
            group +=
                OldEffectXml("title", 5 * kSecond, 8 * kSecond, ParamXml("TEMPLATE_BUFFER", ToUtf8(script)));
        }
    }
    return group;
}

// The cross-fade keys serve both film clips. Each lasts four seconds, so 3 to 4 from its start is
// its last second, where the beach or the film begins on roll B.
std::string AudioGroup(const OldLayout& layout) {
    const std::string crossFade = Sound(Keys("CROSSFADEOUT", {{3, "1"}, {4, "0"}}));
    std::string group = MainAudioXml(1, Clip(kFilm, 0, 4, crossFade) + Clip(kFilm, 6, 10, crossFade),
                                     Clip(kBeach, 3, 7, {}, AttributeXml("MUTE", "TRUE")));
    // Each track takes the first role that its ID matches, so a layout that used one ID for two
    // roles would get the earlier one. An ID with no role gives an empty track.
    for (const int id : layout.audios) {
        std::string content;
        if (id == layout.pairedAudio) {
            content = Clip(kBeach, 1, 3);
        } else if (id == layout.voice) {
            content = Clip(kVoice, 0, 2, Sound(Keys("FADEOUT", {{1, "1"}, {2, "0"}})));
        } else if (id == layout.music) {
            // The song has its fade and key frames on the clip, while the track gets a volume
            // effect of its own with two GAIN parameters of the same name, 0.5 and then 0.75.
            content =
                Clip(kSong, 2, 10,
                     Sound(Keys("FADEIN", {{0, "0"}, {2, "1"}}) + Keys("KEYFRAME", {{0, "0.5"}, {5, "0.25"}})),
                     R"(MEDIASTART="20000000" MEDIASTOP="100000000")") +
                Sound(ParamXml("GAIN", "0.5") + ParamXml("GAIN", "0.75"));
        }
        group += OldTrackXml("AUDIO", id, content, id == layout.music ? AttributeXml("MUTE", "TRUE") : "");
    }
    return group;
}

std::string Library() {
    return VideoObjectXml(kFilm, StoredMedium("film.mp4")) + AudioObjectXml(kSong, StoredMedium("song.mp3")) +
           ImageObjectXml(kPhoto, StoredMedium("photo.png")) + ColorObjectXml(kRed, 0x0000FF) +
           AudioObjectXml(kVoice, StoredMedium("voice.wav")) +
           VideoObjectXml(kBeach, StoredMedium("beach.mp4")) + ImageObjectXml(kRefused, kRefusedFakeImage) +
           ImageObjectXml(kSky, StoredMedium("stills/sky.jpg"));
}

CorpusProject Old(const OldLayout& layout) {
    std::string text = ProjectXml{.version = layout.version,
                                  .information = R"(PROJECT="Summer" AUTHOR="Jo" ASPECTRATIO="4:3")",
                                  .library = Library(),
                                  .timeline = R"(ID="1")",
                                  .tracks = OldGroupsXml(VideoGroup(layout), AudioGroup(layout))}
                           .ToString();
    // ToString writes an empty version as an attribute, which is cut out here to get a project
    // with none. If that text changed, find would return npos and erase would throw
    // std::out_of_range.
    if (layout.version.empty()) {
        text.erase(text.find(R"( VERSION="")"), std::string_view(R"( VERSION="")").size());
    }
    return {"old-" + (layout.version.empty() ? std::string("no-version") : layout.version), "project.xml",
            R"(<?xml version="1.0" encoding="UTF-8"?>)" + text, kXmlScenarios};
}

}  // namespace

std::vector<CorpusProject> OldProjects() {
    std::vector<CorpusProject> projects;
    for (const OldLayout& layout : Layouts()) {
        projects.push_back(Old(layout));
    }
    return projects;
}

}  // namespace orvi::compare
