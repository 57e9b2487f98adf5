/*
 * Writes a legacy binary project into the sandbox of a test host, loads it, and turns what the
 * engine then holds into plain values that a test can compare whole. The times come back in
 * seconds and the paths without their folders, so an expectation reads like a cue sheet.
 * Everything goes through the one host: a second load replaces the project file, while the
 * rejections it has reported stay until a test resets the reports.
 */
#pragma once

#include <ostream>

#include <gmock/gmock.h>

#include "base/unicode.h"
#include "engine/clip_record.h"
#include "platform/path.h"
#include "support/binary_project.h"
#include "support/test_host.h"

namespace orvi::test {

/// A clip as the engine holds it, with its times in seconds.
struct Placed {
    std::string file;  ///< without its folder
    double begin = 0;
    double end = 0;
    double in = 0;
    double out = 0;

    friend bool operator==(const Placed&, const Placed&) = default;
    friend std::ostream& operator<<(std::ostream& stream, const Placed& clip) {
        return stream << clip.file << ' ' << clip.begin << '-' << clip.end << " plays " << clip.in << '-'
                      << clip.out;
    }
};

class BinaryFixture : public testing::Test {
protected:
    // Indices into the engine's track list, compared with the track numbers of rejected clips as
    // well, so they have to follow the order in which the import lays out its tracks.
    enum Track : std::size_t {
        kMainVideo = 0,
        kMainAudio = 1,
        kEffects = 2,
        kSceneAudio = 5,
        kStandaloneAudio = 6
    };

    HRESULT Load(std::string_view chunks) {
        return host.LoadFile(host.sandbox.Write("old.prj", BinaryProject(chunks)));
    }

    const ENGINE_CLIP_INFO& InfoAt(Track track, std::size_t clip) {
        return host.engine.ClipAt(track, clip).Info();
    }

    std::vector<Placed> ClipsOn(Track track) {
        // The cast precedes the division to keep fractions: half a second gives 0.5.
        const auto seconds = [](Time time) { return static_cast<double>(time) / kSecond; };
        std::vector<Placed> clips;
        for (const standin::Clip& clip : host.engine.TrackAt(track).clips) {
            const ENGINE_CLIP_INFO& info = clip.Info();
            clips.push_back({ToUtf8(FileNameOf(ViewOf(MediaFileOf(info)))), seconds(info.cnsTLBegin),
                             seconds(info.cnsTLEnd), seconds(MediaRangeOf(info).begin),
                             seconds(MediaRangeOf(info).end)});
        }
        return clips;
    }

    /// A track and a start in seconds.
    using Place = std::pair<std::uint32_t, double>;

    /// Where each clip stood that the load reported as not built.
    std::vector<Place> NotBuilt() const {
        std::vector<Place> places;
        for (const RejectedClip& clip : host.reports.rejectedClips) {
            if (clip.dwReason == RejectedClip_NotBuilt) {
                places.emplace_back(clip.dwTrack, static_cast<double>(clip.cnsStart) / kSecond);
            }
        }
        return places;
    }

    /// Writes a medium that is that long.
    Text Medium(std::string_view name, Time duration) {
        // Only the ending of the name decides whether the medium is audio alone.
        standin::Medium medium = name.ends_with(".wav") ? standin::Medium::Audio() : standin::Medium();
        medium.duration = duration;
        standin::Media().Describe(FromUtf8(name), medium);
        return host.sandbox.Write(name);
    }

    // Has to stay above film and song: members are initialized in order of declaration, and both
    // write into its sandbox.
    TestHost host;
    const Text film = host.sandbox.Write("film.mp4");
    const Text song = host.sandbox.Write("song.wav");
};

}  // namespace orvi::test
