// What the walks leave out of a timeline. The host hears of each stored clip there, as of one that the engine
// refused, so that nobody saves the project believing it whole.
#pragma once

#include <cstddef>

#include "legacy/build/old_build.h"

namespace orvi {

/// In the video group the effects of a track are the particles of an overlay; in the audio group, its gain.
enum class OldGroup { Video, Audio };

/// The clips of a track from `first` on, which its builder does not reach.
void ReportClipsNotBuilt(OldBuild& build, const ORVI_TRACK& track, std::size_t first);

/// A track that nothing walks: each of its clips, and in the video group each of its particles.
void ReportTrackNotBuilt(OldBuild& build, const ORVI_TRACK& track, OldGroup group);

/// The titles or effect clips of a composite that nothing builds. Each is on the track that the dummy before it
/// names.
void ReportEffectsNotBuilt(OldBuild& build, const ORVI_COMPOSITE& composite);

/// A composite that nothing walks, with all that it holds.
void ReportCompositeNotBuilt(OldBuild& build, const ORVI_COMPOSITE& composite, OldGroup group);

/// The time codes that no main video clip took, once every timeline is built. They are reported on the
/// engine timeline that got the project's first timeline, which stores them.
void ReportTimecodesNotTaken(OldBuild& build);

/// The groups of the timeline behind the video and the audio group, which nothing walks.
void ReportFurtherGroupsNotBuilt(OldBuild& build);

}  // namespace orvi
