// Music, voice and paired audio tracks.
#include "engine/clip_speed.h"
#include "engine/user_data/defaults.h"
#include "legacy/build/audio_builders.h"
#include "legacy/build/audio_medium.h"
#include "legacy/build/audio_params.h"
#include "legacy/build/audio_splice.h"
#include "legacy/build/clip_medium.h"
#include "legacy/build/clip_sound.h"
#include "legacy/build/unbuilt_clips.h"
#include "legacy/build/walk_steps.h"

namespace orvi {
namespace {

using FirstKey = InsertedSound::FirstKey;

/// The clips of a track share one block: what a clip does not set, it has from the clip before it.
class TrackUserData {
public:
    explicit TrackUserData(OldBuild& build)
        : m_owner(build.context.Records()), m_block(InitAudioUserData(m_owner, EngineUserDataType::Audio)) {}

    AudioUserData& HandTo(CEngineClipInfo& record) {
        // The record gets a pointer and no copy, so this object must outlive the use of each
        // record it is handed to.
        record.Info().pUserData = &m_block;
        record.Info().dwUserDataSize = sizeof m_block;
        // MakeSmartSound may have changed the type for the clip before, and the block still holds
        // that value.
        m_block.dwType = EngineUserDataType::Audio;
        return m_block;
    }

private:
    // Must stay declared before m_block, which is initialised from it: members are initialised in
    // the order of their declaration.
    CEngineClipInfo m_owner;
    AudioUserData& m_block;
};

// Collects fades and gain from all effects before it sets them once. The clip type must be final
// by now, because AudioUserDataFromParams reads direction and noise reduction for TYPE_AUDIO
// alone.
void ReadClipParams(const ORVI_CLIP& clip, CEngineClipInfo& record, AudioUserData& userData) {
    ClipSound sound;
    for (const ORVI_EFFECT& effect : clip.m_effects) {
        ReadFadesAndGain(effect, sound);
    }
    SetSound(record.Info(), sound);
    AudioUserDataFromParams(clip, record, userData);
}

// Volume keys come from the first effect alone, unlike the fades and the gain, which
// ReadClipParams takes from all effects. The default keys are asked for after them, whether or not
// there was an effect.
void SetVolume(const InsertedSound& inserted, const ORVI_CLIP& clip, FirstKey firstKey) {
    if (!clip.m_effects.empty()) {
        inserted.AddVolumeKeys(clip.m_effects.front(), firstKey);
    }
    inserted.SetDefaultVolumeKeys();
}

MediumOutcome MakeSmartSound(OldBuild& build, const ORVI_CLIP& clip, const CORVISmartSoundObject& object,
                             CEngineClipInfo& record, AudioUserData& userData) {
    // An answer of 0 means that the host declines the clip. It is then left out as Nothing, which
    // the caller does not report as a clip not built.
    if (build.Host().ReportToHost(HostNotice_SmartSoundClip, object.m_szPath) == 0) {
        return MediumOutcome::Nothing;
    }
    ENGINE_CLIP_INFO& info = record.Info();
    info.dwClipType = TYPE_SMARTSOUND;
    info.smartSound.pwszFileName = record.Arena().CopyText(object.m_szPath);
    info.smartSound.dwVFlag = clip.m_extraData.empty() ? 0 : 1;
    userData.dwType = EngineUserDataType::SmartSound;
    // The path is a first alias; ReadClipParams runs later and can replace it with one from the
    // extra data.
    WriteField(userData.szAlias, object.m_szPath);
    return MediumOutcome::Build;
}

/// A track that has no role has no limits either.
void LimitSpeedByTrack(const OldBuild& build, std::int32_t track, const ORVI_CLIP& clip,
                       ENGINE_CLIP_INFO& info) {
    if (track == build.slots.audio[0] || build.slots.IsExtraAudioTrack(track)) {
        LimitClipSpeedRatio(info, false);
    } else if (build.slots.IsPiPAudioTrack(track)) {
        LimitClipSpeedRatio(info, build.HasFixedLayout() || clip.m_bMute);
    }
}

void InsertMusicClip(OldBuild& build, const ORVI_TRACK& track, const ORVI_CLIP& clip, CEngineClipInfo& record,
                     const AudioUserData& userData, const ClipPlace& ownPlace, AudioSplice& splice) {
    const ClipPlace place = splice.IsOpen() ? splice.NextPlace() : ownPlace;
    // The order matters: the speed limit and the media length may change the clip's range, so the
    // splice trims last and works on the range that remains. The speed factor has been read by
    // ReadClipParams before this point.
    const auto correct = [&](ENGINE_CLIP_INFO& info) {
        LimitSpeedByTrack(build, place.track, clip, info);
        ClampClipToMediaLength(build.context, info);
        return !splice.IsOpen() || splice.Fit(info, userData.fSpeedFactor);
    };
    if (Failed(
            InsertEngineClip(build.context, record, place, {.correct = correct, .storedTrack = track.m_nId}))) {
        return;
    }
    const InsertedSound inserted(build, place, record.Info());
    if (splice.IsOpen()) {
        // Counted after a successful insertion only, so a clip that found no room leaves no hole
        // and the next one takes its position.
        splice.NoteInserted();
    } else {
        inserted.SetMute(clip.m_bMute);
    }
    SetVolume(inserted, clip, FirstKey::AtStart);
}

/// Spliced music fills its gap from the beginning, so that only a clip that begins past the gap ends the track.
std::vector<const ORVI_CLIP*> InBuildOrder(const ORVI_TRACK& track, const AudioSplice& splice) {
    // The pointers lead into the track's own clips, so the track must stay unchanged while the
    // list is in use. For an open splice, clips stored with beginnings 50, 10 and 30 are listed as
    // 10, 30, 50; otherwise they keep their stored order.
    std::vector<const ORVI_CLIP*> clips;
    clips.reserve(track.m_clips.size());
    if (splice.IsOpen()) {
        for (const std::size_t index : InTimeOrder(track)) {
            clips.push_back(&track.m_clips[index]);
        }
    } else {
        for (const ORVI_CLIP& clip : track.m_clips) {
            clips.push_back(&clip);
        }
    }
    return clips;
}

std::int32_t MusicTrackOf(const OldBuild& build, const ORVI_TRACK& track) {
    return build.EngineTrackOf(
        track.m_nId, build.Traits().since0500 ? static_cast<std::int32_t>(track.m_nId) : build.slots.audio[1]);
}

}  // namespace

void BuildAudioTrackClips(OldBuild& build, const ORVI_TRACK& track) {
    ClipPlace place{MusicTrackOf(build, track), 0};
    TrackUserData shared(build);
    // Lives for the whole walk, so that its destructor shifts the pending cuts and restores the
    // selected timeline on the early returns as well.
    AudioSplice splice(build, place.track);
    const std::vector<const ORVI_CLIP*> clips = InBuildOrder(track, splice);
    for (auto next = clips.begin(); next != clips.end(); ++next) {
        const ORVI_CLIP& clip = **next;
        // Counted before the outcome is known, so a clip that is then left out still counts as
        // progress.
        build.context.CountProgress();
        CEngineClipInfo record(build.context.Records(), TYPE_AUDIO, clip.m_cnsStart, clip.m_cnsStop);
        AudioUserData& userData = shared.HandTo(record);
        // Set for every clip, since the shared block still holds the scene of the one before.
        userData.cnsSceneBegin = clip.m_cnsSceneStart;
        userData.cnsSceneEnd = clip.m_cnsSceneStop;

        // A SmartSound object with the clip's id takes precedence, and the search for a medium is
        // then skipped.
        const CORVISmartSoundObject* smartSound = build.context.Library().FindSmartSoundObject(clip.m_nIdRef);
        const MediumOutcome outcome = smartSound != nullptr
                                          ? MakeSmartSound(build, clip, *smartSound, record, userData)
                                          : SetMusicMedium(build, clip, place, record, userData);
        if (outcome == MediumOutcome::Build) {
            // Follows the choice of the medium, which settles the clip type and the first alias
            // that this step builds on.
            ReadClipParams(clip, record, userData);
            InsertMusicClip(build, track, clip, record, userData, place, splice);
            // Counts the clips handed to insertion on the track itself. While the splice is open,
            // InsertMusicClip uses the splice's own count instead.
            ++place.position;
        } else if (outcome == MediumOutcome::SkipClip) {
            ReportClipNotBuilt(build.context, track.m_nId, clip.m_cnsStart);
        }
        if (outcome == MediumOutcome::EndTrack) {
            return;
        }
        // With the cut at 100 and a gap that ends at 130, a clip that begins at 40 lands at 140
        // and fills the splice.
        if (splice.IsFull()) {
            // The clip that began behind the gap has been reported, and those that follow it have no room.
            while (++next != clips.end()) {
                ReportClipNotBuilt(build.context, track.m_nId, (*next)->m_cnsStart);
            }
            return;
        }
    }
}

// Works like BuildAudioTrackClips, but with neither a splice nor SmartSound: the clips go in as
// stored, and a clip without its file may still be built for the range it keeps.
void BuildLegacyAudioTrackClips(OldBuild& build, const ORVI_TRACK& track) {
    ClipPlace place{build.EngineTrackOf(track.m_nId, build.slots.audio[0]), 0};
    TrackUserData shared(build);
    for (const ORVI_CLIP& clip : track.m_clips) {
        CEngineClipInfo record(build.context.Records(), TYPE_AUDIO, clip.m_cnsStart, clip.m_cnsStop);
        AudioUserData& userData = shared.HandTo(record);
        const MediumOutcome outcome = SetLegacyAudioMedium(build, clip, record, userData);
        if (outcome == MediumOutcome::EndTrack) {
            return;
        }
        if (outcome != MediumOutcome::Build) {
            // Of the outcomes that reach this point, SkipClip alone loses something to a save, so
            // Nothing passes without a report.
            if (outcome == MediumOutcome::SkipClip) {
                ReportClipNotBuilt(build.context, track.m_nId, clip.m_cnsStart);
            }
            // Skips the step to the next position, so the following clip moves up into the place
            // of the one left out.
            continue;
        }
        ReadClipParams(clip, record, userData);
        if (Succeeded(InsertMediaClip(build, record, place, track.m_nId, false))) {
            const InsertedSound inserted(build, place, record.Info());
            inserted.SetMute(clip.m_bMute);
            SetVolume(inserted, clip, FirstKey::AsStored);
        }
        ++place.position;
    }
}

}  // namespace orvi
