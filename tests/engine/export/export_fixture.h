// What the tests of the export share: a host with one medium of each kind, and pieces of clips.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "orvi/engine/user_data.h"
#include "support/module_standins.h"
#include "support/test_host.h"

namespace orvi::test {

// The library IDs of the fixture's media.
inline constexpr int kFilm = 0;
inline constexpr int kSong = 1;
inline constexpr int kPhoto = 2;
inline constexpr int kNotInLibrary = 99;

inline constexpr Time kHundredHours = 3'600'000'000'000;

class ExportTest : public testing::Test {
protected:
    /// Loads `project` with these tracks; the engine's log then holds the calls of this load.
    void Load(std::string tracks, std::optional<FrameRateCode> snapTo = {}) {
        project.tracks = std::move(tracks);
        host.reports = {};
        standin::Calls().Record();
        ASSERT_EQ(host.LoadText(project, snapTo), S_OK);
    }

    standin::Clip& ClipAt(std::size_t track, std::size_t clip = 0) { return host.engine.ClipAt(track, clip); }
    const ENGINE_CLIP_INFO& InfoAt(std::size_t track, std::size_t clip = 0) {
        return ClipAt(track, clip).Info();
    }

    std::vector<Time> StartsOf(std::size_t track) {
        std::vector<Time> starts;
        for (const standin::Clip& clip : host.engine.TrackAt(track).clips) {
            starts.push_back(clip.Info().cnsTLBegin);
        }
        return starts;
    }

    /// The names of the logged calls that begin with one of `prefixes`.
    static std::vector<std::string> CallNames(std::initializer_list<std::string_view> prefixes) {
        std::vector<std::string> names = standin::Calls().Lines(prefixes);
        for (std::string& name : names) {
            name.erase(name.find('('));
        }
        return names;
    }

    /// The host answers every question about a missing file in this way.
    void AnswerMissing(LocateAction action, const Text& path = {}) {
        host.On(HostCallback_MediaMissing, [this, action, path](void*, void*) {
            host->AnswerLocateRequest(action, path.c_str());
            return action == Locate_UsePath ? 1U : 0U;
        });
    }

    TestHost host;
    ModuleStandins modules{host.sandbox};
    const Text film = host.sandbox.Write("film.mp4");
    const Text song = host.sandbox.Write("song.mp3");
    const Text photo = host.sandbox.Write("photo.jpg");
    ProjectXml project{.library = VideoObjectXml(kFilm, film) + AudioObjectXml(kSong, song) +
                                  ImageObjectXml(kPhoto, photo)};
};

inline std::string EffectXml(std::string_view id, std::string_view params = {}) {
    return ElementXml("EFFECT", AttributeXml("GUID", id), params);
}

inline std::string VolumeEffectXml(std::string_view keys) {
    return EffectXml("HOV_PLUGIN.DLL\\DSP_AU_VolumeAdj", ParamXml("KEYFRAME", "", "FLOAT", keys));
}

/// `end` is "PRE" or "POST".
inline std::string TransitionXml(const std::string& end, Time start, Time stop) {
    return ElementXml("TRANSITION", AttributeXml("GUID", "plugin\\Fade") + AttributeXml("START", start) +
                                        AttributeXml("STOP", stop) +
                                        AttributeXml("TRANSITIONNAME", end + "TRANSITION"));
}

inline std::string RangeXml(const std::string& name, Time start, Time stop) {
    return AttributeXml(name + "START", start) + AttributeXml(name + "STOP", stop);
}

}  // namespace orvi::test
