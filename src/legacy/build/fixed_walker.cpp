#include "base/result.h"
#include "engine/clip_insertion.h"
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

    const MainTracks main(build, MainTracks::Roll::Video, tracks[0], tracks[1]);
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
    if (engineTrack >= 0) {
        ApplyTrackGain(build, engineTrack, tracks[0]);
        ApplyTrackMute(build, engineTrack, tracks[0]);
    }
    BuildMainAudio(build, MainTracks(build, MainTracks::Roll::Audio, tracks[0], tracks[1]), engineTrack);
}

/// A track that the layout gives no role: none of its clips is built, and the host learns of each.
void ReportTrackNotBuilt(OldBuild& build, const ORVI_TRACK& track) {
    for (const ORVI_CLIP& clip : track.m_clips) {
        ReportClipNotBuilt(build.context, track.m_nId, clip.m_cnsStart);
    }
}

void WalkFixedAudioTrack(OldBuild& build, const ORVI_TRACK& track, std::int32_t engineTrack) {
    if (build.IsAborted()) {
        return;
    }
    const TrackSlotTable& slots = build.slots;
    const bool isAudio1 = engineTrack == slots.audio[0];
    if (!isAudio1 && engineTrack != slots.audio[1] && engineTrack != slots.pairedAudio[0]) {
        ReportTrackNotBuilt(build, track);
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

/// From version 500 on, a track's ID says its role; before that, the first two tracks are audio 1 and 2, and
/// those behind them have none.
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
        for (std::size_t further = 2; further < tracks.size() && !build.IsAborted(); ++further) {
            ReportTrackNotBuilt(build, tracks[further]);
        }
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
