#include "base/result.h"
#include "legacy/build/audio_builders.h"
#include "legacy/build/groups.h"
#include "legacy/build/template_builders.h"
#include "legacy/build/video_builders.h"
#include "legacy/build/walk_steps.h"
#include "legacy/build/walkers.h"

namespace orvi {
namespace {

void WalkFixedVideoComposite(OldBuild& build, const ORVI_COMPOSITE& composite) {
    if (!composite.m_composites.empty()) {
        WalkFixedVideoComposite(build, composite.m_composites.front());
    }
    const std::vector<ORVI_TRACK>& tracks = composite.m_tracks;
    if (tracks.size() < 2) {
        DispatchCompositeEffect(build, composite);
        if (!tracks.empty()) {
            BuildPiPTrack(build, tracks.front());
        }
        return;
    }

    const MainTracks main(build, tracks[0], tracks[1], build.slots.mainVideo);
    for (std::size_t position = 0; position < main.ClipCount(); ++position) {
        DispatchVideoClip(build, main, position);
        if (build.IsAborted()) {
            return;
        }
    }
    BuildEffectTrack(build, composite);
}

/// The first composite that has a track of its own holds the overlay and the titles, and ends the group.
void WalkFixedVideoGroup(OldBuild& build) {
    for (const ORVI_COMPOSITE& composite : VideoCompositesOf(*build.timeline)) {
        if (!composite.m_composites.empty() && !build.IsAborted()) {
            WalkFixedVideoComposite(build, composite.m_composites.front());
        }
        if (composite.m_tracks.empty()) {
            continue;
        }
        if (!build.IsAborted()) {
            BuildPiPTrack(build, composite.m_tracks.front());
        }
        if (!build.IsAborted()) {
            BuildTitleTrack(build, composite);
        }
        return;
    }
}

void WalkFixedMainAudio(OldBuild& build, const ORVI_COMPOSITE& composite) {
    const std::vector<ORVI_TRACK>& tracks = composite.m_tracks;
    if (tracks.size() < 2) {
        return;
    }
    const std::int32_t engineTrack = build.slots.mainAudio;
    ApplyTrackGain(build, engineTrack, tracks[0]);
    ApplyTrackMute(build, engineTrack, tracks[0]);
    BuildMainAudio(build, MainTracks(build, tracks[0], tracks[1], engineTrack), engineTrack);
}

void WalkFixedAudioTrack(OldBuild& build, const ORVI_TRACK& track, std::int32_t engineTrack) {
    const TrackSlotTable& slots = build.slots;
    const bool isAudio1 = engineTrack == slots.audio[0];
    if (build.IsAborted() ||
        (!isAudio1 && engineTrack != slots.audio[1] && engineTrack != slots.pairedAudio[0])) {
        return;
    }
    ApplyTrackMute(build, engineTrack, track);
    ApplyTrackGain(build, engineTrack, track);
    if (isAudio1) {
        BuildLegacyAudioTrackClips(build, track);
    } else {
        BuildAudioTrackClips(build, track);
    }
}

void WalkFixedAudioComposite(OldBuild& build, const ORVI_COMPOSITE& composite) {
    if (!composite.m_composites.empty()) {
        WalkFixedMainAudio(build, composite.m_composites.front());
    }
    const std::vector<ORVI_TRACK>& tracks = composite.m_tracks;
    if (build.Traits().since0500) {
        for (const ORVI_TRACK& track : tracks) {
            WalkFixedAudioTrack(build, track, static_cast<std::int32_t>(track.m_nId));
        }
    } else if (tracks.size() == 1) {
        throw ResultError(E_INVALIDARG);
    } else if (!tracks.empty()) {
        WalkFixedAudioTrack(build, tracks[0], build.slots.audio[0]);
        WalkFixedAudioTrack(build, tracks[1], build.slots.audio[1]);
    }
}

}  // namespace

bool WalkFixedLayoutTimeline(OldBuild& build) {
    WalkFixedVideoGroup(build);
    if (const Composites audio = AudioCompositesOf(*build.timeline); !audio.empty() && !build.IsAborted()) {
        WalkFixedAudioComposite(build, audio.front());
    }
    return !build.IsAborted();
}

}  // namespace orvi
