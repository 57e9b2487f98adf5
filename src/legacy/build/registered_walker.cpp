/*
 * Builds a timeline with the registered layout by walking its composite trees, the video group
 * first and then the audio group. Nested composites are built before the tracks of the composite
 * that holds them. A track's role decides its builder, and an A track draws in the B track behind
 * it, so both walks hand their iterator on by reference. What no builder handles is reported
 * rather than dropped silently.
 */
#include "base/result.h"
#include "legacy/build/audio_builders.h"
#include "legacy/build/groups.h"
#include "legacy/build/unbuilt_clips.h"
#include "legacy/build/video_builders.h"
#include "legacy/build/walk_steps.h"
#include "legacy/build/walkers.h"

namespace orvi {
namespace {

using TrackIterator = std::vector<ORVI_TRACK>::const_iterator;

/// Moves on from an A track to the track behind it, which is used up whatever it is. Null unless it has `role`:
/// then neither track is built.
const ORVI_TRACK* TakeCompanion(OldBuild& build, TrackIterator& track, const ORVI_COMPOSITE& composite,
                                TrackRole role, OldGroup group) {
    const ORVI_TRACK& a = *track;
    // The caller's iterator moves too, and its loop then steps past the companion: from A at 0 to
    // B at 1, then on to 2. An A track at the end of the list throws, since there is nothing to
    // pair it with.
    if (++track == composite.m_tracks.end()) {
        throw ResultError(E_INVALIDARG);
    }
    if (TrackRoleOf(track->m_szName) == role) {
        return &*track;
    }
    ReportTrackNotBuilt(build, a, group);
    // The companion is reported here because the caller's loop will not see it again. Even a
    // picture-in-picture track directly behind an A track is used up this way and not built.
    ReportTrackNotBuilt(build, *track, group);
    return nullptr;
}

void WalkMainVideo(OldBuild& build, const ORVI_COMPOSITE& composite, TrackIterator& track) {
    // Bound before TakeCompanion moves the iterator, which would otherwise name the B track by the
    // time the pair is made.
    const ORVI_TRACK& a = *track;
    if (const ORVI_TRACK* b = TakeCompanion(build, track, composite, TrackRole::MainVideoB, OldGroup::Video)) {
        const MainTracks tracks(build, MainTracks::Roll::Video, a, *b);
        // Positions count through both tracks together, as their clips take turns on one engine
        // track.
        for (std::size_t position = 0; position < tracks.ClipCount(); ++position) {
            DispatchVideoClip(build, tracks, position);
        }
    }
}

void WalkVideoComposite(OldBuild& build, const ORVI_COMPOSITE& composite) {
    for (const ORVI_COMPOSITE& nested : composite.m_composites) {
        WalkVideoComposite(build, nested);
    }
    for (auto track = composite.m_tracks.begin(); track != composite.m_tracks.end(); ++track) {
        const TrackRole role = TrackRoleOf(track->m_szName);
        if (role == TrackRole::MainVideoA) {
            WalkMainVideo(build, composite, track);
        } else if (role == TrackRole::PiP) {
            BuildPiPTrack(build, *track);
        } else {
            ReportTrackNotBuilt(build, *track, OldGroup::Video);
        }
    }
    DispatchCompositeEffect(build, composite);
}

void WalkMainAudio(OldBuild& build, const ORVI_COMPOSITE& composite, TrackIterator& track) {
    const ORVI_TRACK& a = *track;
    // The A track alone gives the engine track, the gain and the mute of the pair. They are
    // applied before the companion is checked, so they hold even when no clips are built.
    const std::int32_t engineTrack = build.GetTrackEngineIndex(a.m_nId);
    ApplyTrackGain(build, engineTrack, a);
    ApplyTrackMute(build, engineTrack, a);
    if (const ORVI_TRACK* b = TakeCompanion(build, track, composite, TrackRole::MainAudioB, OldGroup::Audio)) {
        BuildMainAudio(build, MainTracks(build, MainTracks::Roll::Audio, a, *b), engineTrack);
    }
}

void WalkAudioComposite(OldBuild& build, const ORVI_COMPOSITE& composite) {
    for (const ORVI_COMPOSITE& nested : composite.m_composites) {
        WalkAudioComposite(build, nested);
    }
    for (auto track = composite.m_tracks.begin(); track != composite.m_tracks.end(); ++track) {
        const TrackRole role = TrackRoleOf(track->m_szName);
        if (role == TrackRole::MainAudioA) {
            WalkMainAudio(build, composite, track);
        } else if (role == TrackRole::Audio) {
            const std::int32_t engineTrack = build.GetTrackEngineIndex(track->m_nId);
            ApplyTrackMute(build, engineTrack, *track);
            ApplyTrackGain(build, engineTrack, *track);
            BuildAudioTrackClips(build, *track);
        } else {
            ReportTrackNotBuilt(build, *track, OldGroup::Audio);
        }
    }
    // No walk builds the effects of the audio group.
    ReportEffectsNotBuilt(build, composite);
}

}  // namespace

void WalkRegisteredTimeline(OldBuild& build, bool withTimecodes) {
    for (const ORVI_COMPOSITE& composite : VideoCompositesOf(*build.timeline)) {
        // Titles must be waiting before the clips of this composite are built, because the clips
        // take them by start time. The result is not needed: a composite without time codes simply
        // adds none.
        if (withTimecodes) {
            build.titleEffects.CollectTitleEffects(composite, *build.registry, build.slots.title.back());
        }
        WalkVideoComposite(build, composite);
    }
    for (const ORVI_COMPOSITE& composite : AudioCompositesOf(*build.timeline)) {
        WalkAudioComposite(build, composite);
    }
    ReportFurtherGroupsNotBuilt(build);
}

}  // namespace orvi
