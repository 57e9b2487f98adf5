// All that the manager knows about the project in hand.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/geometry.h"
#include "base/load_budget.h"
#include "orvi/types.h"
#include "project/host_data.h"
#include "project/project.h"
#include "project/track_registry.h"
#include "project/used_media.h"
#include "xml/tree.h"

namespace orvi {

/// The version that is written, and the highest that is read.
inline constexpr std::int32_t kCurrentVersion = 1600;

/// The first version whose timelines are an `ORVI_TIMELINE_EX`.
inline constexpr std::int32_t kFirstTimelineExVersion = 800;

enum class LoadPhase {
    None,
    Information,
    LibraryAndTitle,  ///< lasts through the media check
    Building,
};

/// What survives a reset. So a document without VERSION is read as the version before it was.
struct ProjectTraits {
    std::int32_t version = 0;  ///< "0800" is 800
    bool since0300 = false;
    bool since0500 = false;
    bool fixedLayoutBuilt = false;
    std::uint32_t projectType = ProjectType_Timeline;
    AspectRatio aspect{16, 9};
    std::uint32_t packed = 0;       ///< as the host gave it; any value but 0 packs
    bool packedByDocument = false;  ///< the document that was read set the flag, not the host
    LoadPhase loadPhase = LoadPhase::None;
    bool legacyBinary = false;  ///< the last read met a legacy binary project

    void SetPacked(std::uint32_t flag) {
        packed = flag;
        packedByDocument = false;
    }

    void NotePackedDocument() {
        packedByDocument = packedByDocument || packed == 0;
        packed = 1;
    }

    /// The host's request lasts for one save. A library that was read packed has only bare names to write.
    void ForgetPackRequest() { packed = packedByDocument ? 1 : 0; }

    /// A packed document must not make the project after it count as packed.
    void ForgetPackedDocument() { SetPacked(packedByDocument ? 0 : packed); }

    bool IsPacked() const { return packed != 0; }
    bool HasOldTimelines() const { return version < kFirstTimelineExVersion; }
};

struct LoadCounters {
    std::uint32_t chapterPoints = 0;  ///< read
    std::uint32_t clips = 0;          ///< read
    std::uint32_t progress = 0;       ///< clips built and points replayed

    /// In percent. More is counted as progress than as read, so it may exceed 100.
    std::uint32_t GetLoadProgress() const;
};

/// A clip that the reader left out with its track, so that the build can tell the host where it stood.
struct LeftOutClip {
    std::uint32_t timeline = 0;  ///< among the TIMELINE elements, from 0
    std::uint32_t track = 0;     ///< among the TRACK elements of its TIMELINE, from 0
    Time start = 0;              ///< as stored
};

struct ProjectState {
    ProjectTraits traits;

    ORVI_PROJECT project;
    HostData hostData;
    LoadCounters counters;
    UsedMediaList usedMedia;
    /// False for the old projects that get the fixed track layout instead of their registered tracks.
    bool registeredLayout = true;
    /// One for each TIMELINE read.
    std::vector<TrackRegistry> registries;
    /// In the order of their elements.
    std::vector<LeftOutClip> leftOutClips;
    /// The skeleton that a save completes: PROJECT, with whatever was read below it outside LIBRARY and TITLE.
    std::optional<XmlTree> document;
    /// Of the project being read and built, set by the size of its file.
    LoadBudget budget;

    /// Drops everything but the traits, and a packed flag that came with the document.
    void Reset() noexcept;

    /// Counts a clip that is being read, and lists its medium as used.
    void NoteClipRead(std::uint32_t idRef);
};

}  // namespace orvi
