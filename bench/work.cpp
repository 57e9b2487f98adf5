/*
 * Builds the project and the media that a benchmark works on. `MakeWork` creates the folder first,
 * then has a draft composed as XML text for the wanted shape, while empty media files are made
 * beside it. The draft is either written out as it stands or loaded and saved again through the
 * library, and for one shape the media are renamed at the very end. All media names come from
 * `MediumPath`, so that the steps agree on them.
 */
#include "work.h"

#include <fstream>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "support/old_project_xml.h"
#include "support/project_xml.h"
#include "support/test_host.h"

namespace orvi::bench {
namespace {

namespace fs = std::filesystem;
using namespace test;

constexpr int kTracks = 10;
constexpr Time kClipLength = 40'000'000;
constexpr Time kOverlap = 10'000'000;

fs::path MediumPath(const fs::path& folder, int number, std::string_view extension = "mp4") {
    // Clip 7 becomes "Clip 00007.mp4". A number above 99999 only makes the name longer, so names
    // stay distinct.
    return folder / fmt::format("Clip {:05}.{}", number, extension);
}

/// The stand-in engine goes by a file's extension, so an empty file does.
Text MakeMedium(const fs::path& path) {
    const std::ofstream created(path);
    return path.u16string();
}

std::string ClipAt(std::string_view kind, int idRef, int position) {
    const char* aliasKey = kind == "AUDIO" ? "AUDIO_USER_DATA_ALIAS" : "ORVI_VIDEO_USERDATA_ALIAS";
    // Position 2 runs from 80,000,000 to 120,000,000, so neighbours on a track touch without a gap
    // or an overlap.
    return ClipXml(kind, idRef, position * kClipLength, (position + 1) * kClipLength, {},
                   ExtraDataXml(ParamXml(aliasKey, fmt::format("Take {}", idRef))));
}

ProjectXml VideoProject(Shape shape, int clips, const fs::path& folder) {
    // The clips take their reference from here as well, so with a shared ID they all point at
    // object 0.
    const auto idOf = [shape](int clip) { return shape == Shape::SharedId ? 0 : clip; };
    ProjectXml project;
    for (int clip = 0; clip < clips; ++clip) {
        const fs::path medium = MediumPath(folder, shape == Shape::SharedPath ? 0 : clip);
        project.library += VideoObjectXml(idOf(clip), MakeMedium(medium));
    }
    for (int track = 0; track < kTracks; ++track) {
        std::string content;
        // Deals the clips out in turn: of 25 clips, track 3 gets 3, 13 and 23, at positions 0, 1
        // and 2. With fewer than ten clips the last tracks stay empty.
        for (int clip = track; clip < clips; clip += kTracks) {
            content += ClipAt("VIDEO", idOf(clip), clip / kTracks);
        }
        project.tracks += TrackXml(kVideoTrack, content);
    }
    return project;
}

ProjectXml AudioProject(int clips, const fs::path& folder) {
    ProjectXml project;
    std::string content;
    for (int clip = 0; clip < clips; ++clip) {
        project.library += AudioObjectXml(clip, MakeMedium(MediumPath(folder, clip, "wav")));
        content += ClipAt("AUDIO", clip, clip);
    }
    project.tracks = TrackXml(kAudioTrack, content);
    return project;
}

ProjectXml NestedProject(int clips, const fs::path& folder) {
    ProjectXml project;
    std::string cuts;
    for (int clip = 0; clip < clips; ++clip) {
        // The cuts are numbered after the media, so that no two library objects share an ID: with
        // 1,000 clips, clip 7 has medium 7, cut 1007 and timeline 8.
        const int timeline = clip + 1;
        project.library += VideoObjectXml(clip, MakeMedium(MediumPath(folder, clip)));
        project.library += VirtualCutObjectXml(clips + clip, timeline);
        project.title += TimelineXml(timeline, TrackXml(kVideoTrack, ClipAt("VIDEO", clip, 0)));
        cuts += ClipAt("VIRTUALCUT", clips + clip, clip);
    }
    project.tracks = TrackXml(kVideoTrack, cuts);
    return project;
}

/// The clips take turns on the two tracks and overlap; the transitions between them are all on track B.
ProjectXml OldProject(int clips, const fs::path& folder) {
    ProjectXml project{.version = "0700"};
    std::string onTrack[2];
    std::string transitions;
    for (int clip = 0; clip < clips; ++clip) {
        // Starts are 30,000,000 apart: clip 0 ends at 40,000,000, clip 1 starts at 30,000,000 and
        // clip 2 at 60,000,000. Neighbours overlap by `kOverlap`, but clips on the same track do
        // not.
        const Time start = clip * (kClipLength - kOverlap);
        project.library += VideoObjectXml(clip, MakeMedium(MediumPath(folder, clip)));
        onTrack[clip % 2] += OldClipXml(clip, start, start + kClipLength, AttributeXml("ID", clip));
        // A transition covers the overlap with the clip before, which the first clip does not
        // have.
        if (clip > 0) {
            transitions += OldTransitionXml("HOV_PlugIn.dll\\DSP_TR_Fade", start, start + kOverlap);
        }
    }
    project.tracks = OldGroupsXml(MainVideoXml(0, onTrack[0], onTrack[1] + transitions),
                                  MainAudioXml(1, onTrack[0], onTrack[1]));
    return project;
}

ProjectXml Draft(Shape shape, int clips, const fs::path& folder) {
    switch (shape) {
        case Shape::Old:
            return OldProject(clips, folder);
        case Shape::OneAudioTrack:
            return AudioProject(clips, folder);
        case Shape::ManyTimelines:
            return NestedProject(clips, folder);
        default:
            return VideoProject(shape, clips, folder);
    }
}

void SaveThroughLibrary(const ProjectXml& draft, const fs::path& file) {
    TestHost host;
    const bool loaded = host.LoadText(draft) == S_OK;
    host.HandBackMedia();
    if (!loaded || host->NewProject() != S_OK || host->SaveProjectFile(file.u16string().c_str()) != S_OK) {
        throw std::runtime_error("cannot make " + file.string());
    }
}

}  // namespace

fs::path MakeWork(Shape shape, int clips, const fs::path& folder) {
    fs::create_directories(folder);
    const ProjectXml draft = Draft(shape, clips, folder);
    fs::path file = folder / "project.xml";
    if (shape == Shape::Old || shape == Shape::SharedId || shape == Shape::SharedPath) {
        std::ofstream(file) << draft.ToString();
    } else {
        SaveThroughLibrary(draft, file);
    }
    for (int clip = 0; shape == Shape::MissingMedia && clip < clips; ++clip) {
        // This has to follow the save: the project then still names the .mp4 files, which no
        // longer exist under that extension.
        fs::rename(MediumPath(folder, clip), MediumPath(folder, clip, "mov"));
    }
    return file;
}

}  // namespace orvi::bench
