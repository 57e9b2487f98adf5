// What the builders of a storyboard's clips share.
#pragma once

#include <optional>
#include <unordered_set>

#include "engine/build_context.h"
#include "engine/clip_insertion.h"
#include "engine/engine_clip_info.h"
#include "legacy/binary/storyboard_records.h"
#include "media/media_source_table.h"

namespace orvi {

/// One import of a storyboard. Each place is that of the next clip on its track.
struct StoryboardBuild {
    /// `checkedMedia` holds the paths that the library listed before the media check, which has removed those
    /// that the host refused.
    StoryboardBuild(BuildContext& buildContext, std::unordered_set<Text> checkedMedia);

    /// Inserts a clip and moves `place` past it; false when the engine refuses the clip.
    bool Append(CEngineClipInfo& record, ClipPlace& place) const;
    /// The same for a sound, which gets the default volume envelope, as a load of the saved project gives it.
    bool AppendSound(CEngineClipInfo& record, ClipPlace& place) const;

    /// Probes a file and tells the host that a clip uses it. A file that is there and that the library does not
    /// list is reported as a medium of the library, once, as a load of the saved project reports it, so that
    /// the host keeps it for the save. One that the host refused in the media check is not offered again.
    MediaTypes AnnounceMedium(TextView path);

    /// Tells the host of a stored clip that is left out, which was to go on the track of `place`.
    void ReportNotBuilt(const ClipPlace& place, Time start) const;

    /// `time`, or the end of the clip before `place` when that is later; also `time` when the engine will not
    /// give that clip, so that no clip starts before its scene.
    Time StartAfterLastClip(const ClipPlace& place, Time time) const;

    BuildContext& context;
    Time nextSceneBegin = 0;
    ClipPlace mainVideo;
    ClipPlace mainAudio;
    ClipPlace effect;
    ClipPlace sceneAudio;
    ClipPlace standaloneAudio;

private:
    std::unordered_set<Text> m_listedMedia;
};

/// The paths of the media that the library lists.
std::unordered_set<Text> ListedMediaPaths(const MediaSourceTable& sources);

/// The file that a clip plays.
struct LegacyMedium {
    TextView path;                         ///< empty when there is none, or the host has given it up
    std::optional<Time> relinkedDuration;  ///< of the file that the host has put in place of a missing one
    bool givenUp = false;                  ///< the host has skipped the file
};

/// A file that is missing, and that the host has neither replaced nor given up, keeps its path. An empty path
/// is given up only when the host skips every missing file.
LegacyMedium CheckLegacyMediaPath(const MediaContext& context, TextView path);

/// How long a stretch of the scene's media plays. Stored times rest on the single precision.
Time AtSceneSpeed(const LegacySceneRecord& scene, Time length);

}  // namespace orvi
