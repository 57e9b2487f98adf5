/*
 * Builds an old timeline whose tracks have fixed roles, and reports to the host what has no place
 * in that layout. The video group goes first, because main audio clips take file, speed and alias
 * from the picture at their place. Each walker builds the leading items of a list and hands the
 * rest to the `Report...But` helpers. An abort is checked between the building steps and makes the
 * whole walk return false.
 */
#include "base/result.h"
#include "legacy/build/audio_builders.h"
#include "legacy/build/groups.h"
#include "legacy/build/template_builders.h"
#include "legacy/build/unbuilt_clips.h"
#include "legacy/build/video_builders.h"
#include "legacy/build/walk_steps.h"
#include "legacy/build/walkers.h"

namespace orvi {
namespace {

/// Everything behind the first `walked` of a list.
template <class Items, class Report>
void ReportAllBut(const Items& items, std::size_t walked, const Report& report) {
    // `walked` may exceed the size, and then nothing is reported, so callers need not check how
    // long the list is. Of 5 tracks with 2 walked, those at 2, 3 and 4 are reported.
    for (std::size_t further = walked; further < items.size(); ++further) {
        report(items[further]);
    }
}

void ReportTracksBut(OldBuild& build, const std::vector<ORVI_TRACK>& tracks, std::size_t walked,
                     OldGroup group) {
    ReportAllBut(tracks, walked, [&](const ORVI_TRACK& track) { ReportTrackNotBuilt(build, track, group); });
}

void ReportCompositesBut(OldBuild& build, Composites composites, std::size_t walked, OldGroup group) {
    ReportAllBut(composites, walked,
                 [&](const ORVI_COMPOSITE& composite) { ReportCompositeNotBuilt(build, composite, group); });
}

void WalkFixedVideoComposite(OldBuild& build, const ORVI_COMPOSITE& composite) {
    if (!composite.m_composites.empty()) {
        // Goes down through the first nested composites, so the innermost one is built before
        // those around it.
        WalkFixedVideoComposite(build, composite.m_composites.front());
        ReportCompositesBut(build, composite.m_composites, 1, OldGroup::Video);
    }
    const std::vector<ORVI_TRACK>& tracks = composite.m_tracks;
    // The main video needs both an A and a B track. With fewer, the composite's effect is
    // dispatched instead, and a single track is built as an overlay.
    if (tracks.size() < 2) {
        DispatchCompositeEffect(build, composite);
        if (!tracks.empty()) {
            BuildPiPTrack(build, tracks.front());
        }
        return;
    }

    const MainTracks main(build, MainTracks::Roll::Video, tracks[0], tracks[1]);
    for (std::size_t position = 0; position < main.ClipCount(); ++position) {
        DispatchVideoClip(build, main, position);
        // An abort also skips the effect track and the reports behind the loop.
        if (build.IsAborted()) {
            return;
        }
    }
    BuildEffectTrack(build, composite);
    ReportTracksBut(build, tracks, 2, OldGroup::Video);
}

/// The first composite that has a track of its own holds the overlay and the titles, and ends the group. Of
/// each composite only the first nested one is walked, and of that one only the first track is an overlay.
void WalkFixedVideoGroup(OldBuild& build) {
    const Composites composites = VideoCompositesOf(*build.timeline);
    for (std::size_t index = 0; index < composites.size(); ++index) {
        const ORVI_COMPOSITE& composite = composites[index];
        // This happens for each composite up to and including the first with a track, so several
        // can add nested video before the overlay is built.
        if (!composite.m_composites.empty() && !build.IsAborted()) {
            WalkFixedVideoComposite(build, composite.m_composites.front());
            ReportCompositesBut(build, composite.m_composites, 1, OldGroup::Video);
        }
        // For example, if the first composite has no tracks and the second has one, the effects of
        // the first are reported, the second gives overlay and titles, and the third and later
        // ones are reported whole.
        if (composite.m_tracks.empty()) {
            ReportEffectsNotBuilt(build, composite);
            continue;
        }
        if (!build.IsAborted()) {
            BuildPiPTrack(build, composite.m_tracks.front());
        }
        // Asked again, because the host may have aborted while the overlay was being built.
        if (!build.IsAborted()) {
            BuildTitleTrack(build, composite);
        }
        ReportTracksBut(build, composite.m_tracks, 1, OldGroup::Video);
        ReportCompositesBut(build, composites, index + 1, OldGroup::Video);
        return;
    }
}

/// The first two tracks are A and B; there is no main audio without both, and nothing else of it is built.
void WalkFixedMainAudio(OldBuild& build, const ORVI_COMPOSITE& composite) {
    ReportCompositesBut(build, composite.m_composites, 0, OldGroup::Audio);
    ReportEffectsNotBuilt(build, composite);
    const std::vector<ORVI_TRACK>& tracks = composite.m_tracks;
    // A lone track is reported too, since `walked` is 0 here.
    if (tracks.size() < 2) {
        ReportTracksBut(build, tracks, 0, OldGroup::Audio);
        return;
    }
    const std::int32_t engineTrack = build.slots.mainAudio;
    // A negative slot means that there is no engine track to set. The gain and the mute of track A
    // apply to the whole engine track, on which the clips of both A and B land.
    if (engineTrack >= 0) {
        ApplyTrackGain(build, engineTrack, tracks[0]);
        ApplyTrackMute(build, engineTrack, tracks[0]);
    }
    BuildMainAudio(build, MainTracks(build, MainTracks::Roll::Audio, tracks[0], tracks[1]), engineTrack);
    ReportTracksBut(build, tracks, 2, OldGroup::Audio);
}

void WalkFixedAudioTrack(OldBuild& build, const ORVI_TRACK& track, std::int32_t engineTrack) {
    if (build.IsAborted()) {
        return;
    }
    const TrackSlotTable& slots = build.slots;
    const bool isAudio1 = engineTrack == slots.audio[0];
    // Only three slots are accepted: audio 1, audio 2 and the first paired audio track. A track
    // with any other number is reported before its gain or mute can touch the engine.
    if (!isAudio1 && engineTrack != slots.audio[1] && engineTrack != slots.pairedAudio[0]) {
        ReportTrackNotBuilt(build, track, OldGroup::Audio);
        return;
    }
    ApplyTrackMute(build, engineTrack, track);
    ApplyTrackGain(build, engineTrack, track);
    // Audio 1 has a clip builder of its own; the other two slots share one.
    if (isAudio1) {
        BuildLegacyAudioTrackClips(build, track);
    } else {
        BuildAudioTrackClips(build, track);
    }
}

/// From version 500 on, a track's ID says its role; before that, the first two tracks are audio 1 and 2, and
/// those behind them have none. The first nested composite is the main audio.
void WalkFixedAudioComposite(OldBuild& build, const ORVI_COMPOSITE& composite) {
    if (!composite.m_composites.empty()) {
        // The main audio is built before the tracks of the composite itself, so it is already done
        // when the track check below throws.
        WalkFixedMainAudio(build, composite.m_composites.front());
        ReportCompositesBut(build, composite.m_composites, 1, OldGroup::Audio);
    }
    const std::vector<ORVI_TRACK>& tracks = composite.m_tracks;
    if (build.Traits().since0500) {
        for (const ORVI_TRACK& track : tracks) {
            // The ID is compared with the slot numbers directly, so the order of the tracks in the
            // list does not matter. Those with an unknown ID are reported one by one.
            WalkFixedAudioTrack(build, track, static_cast<std::int32_t>(track.m_nId));
        }
    } else if (tracks.size() == 1) {
        // Before version 500 the composite holds either no tracks or at least both audio tracks;
        // exactly one counts as invalid data and ends the walk.
        throw ResultError(E_INVALIDARG);
    } else if (!tracks.empty()) {
        WalkFixedAudioTrack(build, tracks[0], build.slots.audio[0]);
        WalkFixedAudioTrack(build, tracks[1], build.slots.audio[1]);
        ReportTracksBut(build, tracks, 2, OldGroup::Audio);
    }
    ReportEffectsNotBuilt(build, composite);
}

}  // namespace

bool WalkFixedLayoutTimeline(OldBuild& build) {
    WalkFixedVideoGroup(build);
    // Only the first audio composite is walked. An audio group that is missing or empty is no
    // error, and the walk goes on to the report of further groups.
    if (const Composites audio = AudioCompositesOf(*build.timeline); !audio.empty() && !build.IsAborted()) {
        WalkFixedAudioComposite(build, audio.front());
        ReportCompositesBut(build, audio, 1, OldGroup::Audio);
    }
    ReportFurtherGroupsNotBuilt(build);
    return !build.IsAborted();
}

}  // namespace orvi
