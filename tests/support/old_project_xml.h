// Composing small projects of the versions before 800, with the pieces of project_xml.h:
//
//     ProjectXml{.version = "0700", .library = VideoObjectXml(0, film),
//                .tracks = OldGroupsXml(MainVideoXml(0, OldClipXml(0, 0, kSecond)))}
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "support/project_xml.h"

namespace orvi::test {

/// The track IDs that a version stores, each list in stored order. No VERSION and "0300" store those of "0200".
struct OldLayout {
    std::string version;
    std::vector<int> pips;
    std::vector<int> titles;
    std::vector<int> audios;
    int pairedAudio;  ///< of the first overlay
    int voice;
    int music;
};

inline void PrintTo(const OldLayout& layout, std::ostream* out) {
    *out << layout.version;
}

inline const OldLayout kOldLayouts[] = {
    {"0200", {3}, {4}, {5, 6}, -1, 5, 6},
    {"0400", {3}, {4}, {5, 6}, -1, 5, 6},
    {"0500", {3}, {4}, {8, 5, 6}, 8, 5, 6},
    {"0600", {3, 17, 15, 13, 11, 9}, {4, 7, 19}, {18, 16, 14, 12, 10, 8, 6, 5}, 8, 5, 6},
    {"0601", {3, 5, 7, 9, 11, 13}, {15, 18, 19}, {4, 6, 8, 10, 12, 14, 16, 17}, 4, 16, 17},
    {"0700",
     {3, 5, 7, 9, 11, 13, 15, 17, 19},
     {21, 26, 27},
     {4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 23, 24, 25},
     4,
     22,
     23},
};

/// What a TIMELINE holds: the video group and the audio group, each with one composite that has these children.
std::string OldGroupsXml(std::string_view video, std::string_view audio = {});
std::string OldCompositeXml(std::string_view children);

/// `role` is what stands between "ORVI_" and "_TRACK": MVIDEO_A, MVIDEO_B, PIP, MAUDIO_A, MAUDIO_B or AUDIO.
std::string OldTrackXml(std::string_view role, int id, std::string_view children = {},
                        std::string_view attributes = {});
// A composite of an A and a B track that share their ID.
std::string MainVideoXml(int id, std::string_view a = {}, std::string_view b = {});
std::string MainAudioXml(int id, std::string_view a = {}, std::string_view b = {});

/// Unless `attributes` says otherwise, the clip has the ID 0, and its scene and its media range begin at 0 and
/// are as long as it is.
std::string OldClipXml(int idRef, Time start, Time stop, std::string_view attributes = {},
                       std::string_view children = {});
std::string OldExtraDataXml(std::string_view params);
std::string OldTransitionXml(std::string_view guid, Time start, Time stop, std::string_view params = {});
std::string OldEffectXml(std::string_view guid, Time start, Time stop, std::string_view params = {},
                         std::string_view attributes = {});
/// The effect that stands for a track; `role` is EFFECT, TEMPLATE, TITLE or TIMECODE.
std::string DummyEffectXml(std::string_view role, int trackId);

}  // namespace orvi::test
