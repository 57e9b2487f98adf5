// What the tests of old projects share: a host with one medium of each kind, and the engine's content as text.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "orvi/engine/user_data.h"
#include "support/module_standins.h"
#include "support/old_project_xml.h"
#include "support/test_host.h"

namespace orvi::test {

class OldProjectTest : public testing::Test {
protected:
    // The library IDs of the media.
    static constexpr int kFilm = 0;
    static constexpr int kSong = 1;
    static constexpr int kPhoto = 2;
    static constexpr int kRed = 3;
    static constexpr int kNotInLibrary = 99;

    /// A clip by whole seconds.
    static std::string Clip(int idRef, int start, int stop, std::string_view children = {},
                            std::string_view attributes = {}) {
        return OldClipXml(idRef, start * kSecond, stop * kSecond, attributes, children);
    }

    static std::string Transition(std::string_view guid, int start, int stop, std::string_view params = {}) {
        return OldTransitionXml(guid, start * kSecond, stop * kSecond, params);
    }

    static std::string Seconds(Time begin, Time end) {
        return std::to_string(begin / kSecond) + "-" + std::to_string(end / kSecond);
    }

    static std::string Describe(const ENGINE_TRANSITION_INFO& transition) {
        return transition.FxID != nullptr
                   ? std::string(transition.FxID) + " " + Seconds(transition.cnsTLBegin, transition.cnsTLEnd)
                   : "none";
    }

    std::vector<std::string> RejectedClips() const { return DescribeRejectedClips(host.reports); }

    /// Each track as the first letter of its type and the seconds of its clips: "V 0-4 3-7".
    std::vector<std::string> Tracks(std::size_t timeline = 0) {
        std::vector<std::string> lines;
        for (const standin::Track& track : host.engine.timelines.at(timeline).tracks) {
            std::string line = track.type == kVideoTrack ? "V" : track.type == kAudioTrack ? "A" : "E";
            for (const standin::Clip& clip : track.clips) {
                line += " " + Seconds(clip.Info().cnsTLBegin, clip.Info().cnsTLEnd);
            }
            lines.push_back(line);
        }
        return lines;
    }

    /// Loads `project` with these two groups; the engine's log then holds the calls of this load.
    HRESULT Load(std::string_view video, std::string_view audio = {}) {
        project.tracks = OldGroupsXml(video, audio);
        host.reports = {};
        standin::Calls().Record();
        return host.LoadText(project);
    }

    const VideoClipPart& VideoAt(std::size_t track, std::size_t clip = 0) {
        return host.engine.ClipAt(track, clip).Info().video;
    }

    const VideoUserData& UserDataAt(std::size_t track, std::size_t clip = 0) {
        return *host.engine.ClipAt(track, clip).UserData<VideoUserData>();
    }

    TestHost host;
    ModuleStandins modules{host.sandbox};
    const Text film = host.sandbox.Write("film.mp4");
    const Text song = host.sandbox.Write("song.mp3");
    const Text photo = host.sandbox.Write("photo.png", ReadFixture("images/alpha.png"));
    ProjectXml project{.version = "0700",
                       .library = VideoObjectXml(kFilm, film) + AudioObjectXml(kSong, song) +
                                  ImageObjectXml(kPhoto, photo) + ColorObjectXml(kRed, 0x0000FF)};
};

}  // namespace orvi::test
