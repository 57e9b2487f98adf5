// What the walks of both layouts share.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "legacy/build/main_clip.h"
#include "legacy/build/old_build.h"
#include "legacy/build/track_transitions.h"

namespace orvi {

/// The indices of the clips of a track in time order. Clips that start together keep their stored order.
std::vector<std::size_t> InTimeOrder(const ORVI_TRACK& track);

/// The two tracks of the main video or the main audio, as one row of clips: A0, B0, A1, B1 and so on while both
/// have clips, then the rest of the longer one. Each track is taken in time order, so that a transition lands
/// between the clips that it stood between however they were stored; clips that start together keep their
/// stored order.
class MainTracks {
public:
    enum class Roll { Video, Audio };

    MainTracks(const OldBuild& build, Roll roll, const ORVI_TRACK& a, const ORVI_TRACK& b);

    std::size_t ClipCount() const { return m_a.track.m_clips.size() + m_b.track.m_clips.size(); }
    /// Nothing past the end of the row.
    std::optional<MainClip> At(std::size_t position) const;

private:
    struct Side {
        /// `fixedTrack` is the engine track with the fixed layout; `soundTrack` is the main audio's track of
        /// this side for the main video.
        Side(const OldBuild& build, const ORVI_TRACK& stored, std::int32_t fixedTrack,
             const ORVI_TRACK* soundTrack);

        const ORVI_TRACK& track;
        TrackTransitions transitions;
        std::int32_t engineTrack;
        std::vector<std::size_t> byStart;  ///< the indices of the clips, in time order
        const ORVI_TRACK* sound;
        std::vector<std::size_t> soundByStart;
    };

    Side m_a;
    Side m_b;
};

/// Builds the clip at a position of the main video, if there is one, by the kind of its library object.
void DispatchVideoClip(OldBuild& build, const MainTracks& tracks, std::size_t position);
/// Builds all clips of the main audio, whose engine track is `engineTrack`.
void BuildMainAudio(OldBuild& build, const MainTracks& tracks, std::int32_t engineTrack);
/// Builds the effect or title track that a composite stands for, if any. Effects led by no dummy are built by
/// nothing.
void DispatchCompositeEffect(OldBuild& build, const ORVI_COMPOSITE& composite);

void ApplyTrackMute(OldBuild& build, std::int32_t engineTrack, const ORVI_TRACK& track);
void ApplyTrackGain(OldBuild& build, std::int32_t engineTrack, const ORVI_TRACK& track);

}  // namespace orvi
