/*
 * Hands the clips of the main tracks and the composites of effects to their builders, and passes
 * track settings to the engine. `MainTracks` sorts both of its tracks once, when it is made; `At`
 * then turns a position in the merged row into a clip with its track, its transitions and its
 * sound, and the dispatchers choose the builder by the library object. The cross-fades of the main
 * audio are checked in a second pass, since that needs the following clip to be in the engine.
 */
#include "legacy/build/walk_steps.h"

#include <algorithm>
#include <numeric>

#include "base/number_text.h"
#include "engine/clip_record.h"
#include "legacy/build/audio_builders.h"
#include "legacy/build/clip_mutes.h"
#include "legacy/build/clip_sound.h"
#include "legacy/build/template_builders.h"
#include "legacy/build/unbuilt_clips.h"
#include "legacy/build/video_builders.h"

namespace orvi {
namespace {

// The count is that of the clip's own track, A or B, not that of the merged row.
void Announce(OldBuild& build, const MainClip& main) {
    build.Host().SendTemplateInfo({}, static_cast<std::uint32_t>(main.track.m_clips.size()),
                                  static_cast<std::uint32_t>(main.index));
}

void DispatchAudioClip(OldBuild& build, const MainClip& main) {
    if (build.context.Library().IsVirtualCutObject(main.clip.m_nIdRef)) {
        Announce(build, main);
        BuildVirtualCutClip(build, main);
    } else {
        BuildMainAudioClip(build, main);
    }
}

// Tracks A and B both get this one, as the fixed layout has a single engine track for each roll.
std::int32_t FixedTrackOf(const OldBuild& build, MainTracks::Roll roll) {
    return roll == MainTracks::Roll::Video ? build.slots.mainVideo : build.slots.mainAudio;
}

/// The main audio's track of one side, whose clips take the places of the main video's.
const ORVI_TRACK* SoundOf(const OldBuild& build, MainTracks::Roll roll, bool trackA) {
    return roll == MainTracks::Roll::Video ? FindMainAudioTrack(*build.timeline, trackA) : nullptr;
}

// A record that cannot be read counts as not beginning before the time. A clip that begins exactly
// then does not overlap either.
bool BeginsBefore(OldBuild& build, const ClipPlace& place, Time time) {
    CEngineClipInfo record(build.context.Records());
    return Succeeded(record.ReadFromEngine(build.Engine(), place.track, place.position,
                                           build.context.currentTimeline)) &&
           record.Info().cnsTLBegin < time;
}

/// Takes the cross-fade off every clip that the next one does not overlap.
void FixAudioTransitions(OldBuild& build, std::int32_t track) {
    const std::int32_t timeline = build.context.currentTimeline;
    const std::int32_t count = build.Engine().GetClipCount(track, timeline);
    for (std::int32_t clip = 0; clip < count; ++clip) {
        CEngineClipInfo record(build.context.Records());
        if (Failed(record.ReadFromEngine(build.Engine(), track, clip, timeline))) {
            continue;
        }
        ENGINE_TRANSITION_INFO* fade = PostTransitionOf(record.Info());
        // A fade without length is left alone. If this clip ends at 100, a next clip from 90 on
        // keeps the fade, while one from 100 on loses it. The last clip has no next one to read,
        // so its fade goes too.
        if (fade != nullptr && fade->cnsTLEnd > fade->cnsTLBegin &&
            !BeginsBefore(build, {track, clip + 1}, record.Info().cnsTLEnd)) {
            fade->cnsTLBegin = fade->cnsTLEnd = 0;
            UpdateEngineClip(build.context, record, {track, clip});
        }
    }
}

}  // namespace

// Sorts indices and not the clips, so that the stored index of each stays known. Starts of 50, 0
// and 50 give 1, 0, 2.
std::vector<std::size_t> InTimeOrder(const ORVI_TRACK& track) {
    std::vector<std::size_t> order(track.m_clips.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::ranges::stable_sort(order, {}, [&](std::size_t index) { return track.m_clips[index].m_cnsStart; });
    return order;
}

// Holds the stored tracks by reference or pointer, so they must outlive this. Without a sound
// track `soundByStart` is empty, which keeps `At` from following the null pointer.
MainTracks::Side::Side(const OldBuild& build, const ORVI_TRACK& stored, std::int32_t fixedTrack,
                       const ORVI_TRACK* soundTrack)
    : track(stored),
      transitions(stored),
      engineTrack(build.EngineTrackOf(stored.m_nId, fixedTrack)),
      byStart(InTimeOrder(stored)),
      sound(soundTrack),
      soundByStart(soundTrack != nullptr ? InTimeOrder(*soundTrack) : std::vector<std::size_t>{}) {}

MainTracks::MainTracks(const OldBuild& build, Roll roll, const ORVI_TRACK& a, const ORVI_TRACK& b)
    : m_a(build, a, FixedTrackOf(build, roll), SoundOf(build, roll, /*trackA=*/true)),
      m_b(build, b, FixedTrackOf(build, roll), SoundOf(build, roll, /*trackA=*/false)) {}

// With three clips on A and one on B there is one pair: positions 0 and 1 give A0 and B0, then 2
// and 3 give A1 and A2 by ranks 2 - 1 and 3 - 1. Position 4 has rank 3, past the end of A, and
// gives nothing. With tracks of equal length a position past the pairs falls to B and fails the
// same test.
std::optional<MainClip> MainTracks::At(std::size_t position) const {
    const std::size_t pairs = std::min(m_a.track.m_clips.size(), m_b.track.m_clips.size());
    const bool paired = position < 2 * pairs;
    const bool onTrackA = paired ? position % 2 == 0 : m_a.track.m_clips.size() > pairs;
    const Side& side = onTrackA ? m_a : m_b;
    const std::size_t rank = paired ? position / 2 : position - pairs;
    if (rank >= side.byStart.size()) {
        return std::nullopt;
    }
    const std::size_t index = side.byStart[rank];
    // The sound is matched by its rank in time, not by its stored index. It is null when the sound
    // track has fewer clips than this rank needs.
    const ORVI_CLIP* sound =
        rank < side.soundByStart.size() ? &side.sound->m_clips[side.soundByStart[rank]] : nullptr;
    return MainClip{side.track.m_clips[index],
                    side.track,
                    side.transitions,
                    side.engineTrack,
                    index,
                    rank,
                    position,
                    onTrackA,
                    paired,
                    sound};
}

void DispatchVideoClip(OldBuild& build, const MainTracks& tracks, std::size_t position) {
    const std::optional<MainClip> main = tracks.At(position);
    if (!main) {
        return;
    }
    // Counted only after the position has proved to hold a clip, so a walk may run past the end of
    // the row without adding progress.
    build.context.CountProgress();
    const MediaLibrary& library = build.context.Library();
    if (library.IsVirtualCutObject(main->clip.m_nIdRef)) {
        Announce(build, *main);
        BuildVirtualCutClip(build, *main);
    } else if (library.IsTemplateObject(main->clip.m_nIdRef)) {
        Announce(build, *main);
        BuildTemplateClip(build, *main);
    } else {
        BuildVideoClip(build, *main);
    }
}

void BuildMainAudio(OldBuild& build, const MainTracks& tracks, std::int32_t engineTrack) {
    for (std::size_t position = 0; position < tracks.ClipCount(); ++position) {
        build.context.CountProgress();
        if (const std::optional<MainClip> main = tracks.At(position)) {
            DispatchAudioClip(build, *main);
        }
    }
    // Has to follow the loop: each clip is compared with the one after it, which must have been
    // built by then.
    FixAudioTransitions(build, engineTrack);
}

void DispatchCompositeEffect(OldBuild& build, const ORVI_COMPOSITE& composite) {
    // The first effect alone decides the role of the whole composite; an empty one has none.
    const TrackRole role =
        composite.m_effects.empty() ? TrackRole::None : TrackRoleOf(composite.m_effects.front().m_szName);
    if (role == TrackRole::EffectDummy) {
        BuildEffectTrack(build, composite);
    } else if (role == TrackRole::TitleDummy) {
        BuildTitleTrack(build, composite);
    } else if (!build.titleEffects.HasCollected(composite)) {
        // Nothing builds a template track, nor a time-code track whose titles no main video clip waits for.
        ReportEffectsNotBuilt(build, composite);
    }
}

void ApplyTrackMute(OldBuild& build, std::int32_t engineTrack, const ORVI_TRACK& track) {
    build.Engine().SetTrackState(engineTrack, track.m_bMute ? 1 : 0);
}

// Each gain parameter found sets the volume anew, so the last one holds. A track without any
// leaves the engine's volume as it is.
void ApplyTrackGain(OldBuild& build, std::int32_t engineTrack, const ORVI_TRACK& track) {
    for (const ORVI_EFFECT& effect : track.m_effects) {
        for (const ORVI_PARAM& param : effect.m_params) {
            if (param.m_szName == kGainParam) {
                build.Engine().SetTrackVolume(engineTrack, ParseFloat(param.m_szValue));
            }
        }
    }
}

}  // namespace orvi
