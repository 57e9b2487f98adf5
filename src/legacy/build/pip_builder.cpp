// The clips and the particles of a picture-in-picture track.
#include "base/result.h"
#include "engine/clip_record.h"
#include "engine/media_fill.h"
#include "engine/media_probe.h"
#include "engine/user_data/defaults.h"
#include "legacy/build/clip_effects.h"
#include "legacy/build/clip_medium.h"
#include "legacy/build/clip_mutes.h"
#include "legacy/build/template_params.h"
#include "legacy/build/video_builders.h"
#include "legacy/build/video_keys.h"
#include "legacy/build/video_medium.h"
#include "legacy/old_versions.h"
#include "media/image/reduced_copy.h"

namespace orvi {
namespace {

constexpr TemplateIdParams kParticleIdParams{u"ID_PARTICLE_QYTEMPLATEID", u"ID_PARTICLE_QYPARENTTEMPLATEID"};

/// False when the host has aborted the load.
bool SetPiPMedium(OldBuild& build, VideoRecord& video) {
    // The kind is read from the stored source before the medium is set, so it is what the project
    // says and not what SetMedium chose.
    const ORVI_MEDIA_SOURCE* source = video.source;
    const bool isStill = source != nullptr && (source->Is(MediaKind_Image) || source->Is(MediaKind_Color));
    const VideoMedium medium = video.SetMedium(build);
    if (medium == VideoMedium::Aborted) {
        return false;
    }
    VideoClipPart& part = video.Video();
    // A still has no range of its own to play, so both ends of the media range are zeroed, after
    // SetMedium has had its turn with the part.
    if (isStill) {
        part.cnsInPoint = part.cnsOutPoint = 0;
    }
    // Stretching and panorama mode apply to a picture only. A stretch text that cannot be read
    // falls back to Stretch.
    if (!ShowsColor(medium)) {
        part.StretchMode = StretchModeFromText(video.clip.m_szStretchMode).value_or(EngineStretchMode::Stretch);
        SetPanoVisionMode(part, static_cast<std::int32_t>(video.clip.m_nPanoVisionMode));
    }
    return true;
}

// The placement of clip i is stored in transition i of the same track, so a track with fewer
// transitions than clips is rejected with an exception: 3 clips need at least 3 transitions.
void SetPlacement(OldBuild& build, VideoRecord& video, const ORVI_TRACK& track, std::size_t index) {
    if (index >= track.m_transitions.size()) {
        throw ResultError(E_INVALIDARG);
    }
    if (build.Traits().since0500) {
        PiPPlacementFromParams(build.Media(), video, track.m_transitions[index]);
    } else {
        // The module sees a host made and released for each such clip, but has no defaults to give it.
        LoadPiPHostModule();
    }
}

// Chooses the file that a still image plays. Corrections win: the corrected image is played and
// the reduced copy is not considered. Otherwise the file named in the user data is played, so the
// user data must have been read before.
void PrepareStillImage(OldBuild& build, VideoRecord& video) {
    if (ImageCorrectionsOf(video.Info()).Any()) {
        return PlayPreparedImage(video.record, CorrectedImage(build.Media(), video.Info(), video.userData));
    }
    const TextView copy = ReadField(video.userData.szOriginalFileName);
    // The copy has to be provided before the record is switched to it below, while the part still
    // names the file that it is made from.
    if (video.userData.bApplyImage != 0) {
        ProvideReducedCopy(build.Media(), ViewOf(video.Video().pwszFileName), copy);
    }
    PlayPreparedImage(video.record, copy);
}

void ApplyExtraData(OldBuild& build, VideoRecord& video, const ORVI_MEDIA_SOURCE& source) {
    SetAspectFromSource(video.Video(), source);
    // Only the first block of extra data is read. It comes before the image step, which depends on
    // the flags and the file name in the user data.
    PiPUserDataFromParams(build.Media(), video, video.clip.m_extraData.front());
    if (source.m_bLocated) {
        RememberOriginalFile(video.Info());
    }
    if (GetClipMediaKind(build.Media().modules, video.Info()) == MediaKind_Image) {
        PrepareStillImage(build, video);
    }
}

/// Before version 500 an overlay has no sound, so an empty clip keeps the paired audio track in step with it.
void InsertEmptySound(OldBuild& build, const ClipPlace& place) {
    if (build.Traits().fixedLayoutBuilt && build.Traits().version != kVersion500) {
        CEngineClipInfo empty(build.context.Records());
        InsertEngineClip(build.context, empty, {build.slots.GetPiPAudioTrack(place.track), place.position},
                         {.isStored = false});
    }
}

// Inserts the clips of the track in stored order, each at its own index. With the fixed layout
// they go to the first picture-in-picture slot, otherwise to the track that the registry gives for
// the ID.
void BuildPiPClips(OldBuild& build, const ORVI_TRACK& track) {
    const std::int32_t engineTrack = build.EngineTrackOf(track.m_nId, build.slots.pip.front());
    // The paired audio track is looked up only to learn whether a clip is muted. The fixed layout
    // and a track without clips go without one.
    const ORVI_TRACK* sound =
        build.HasFixedLayout() || track.m_clips.empty()
            ? nullptr
            : FindPairedAudioTrack(*build.timeline, *build.registry, build.slots.GetPiPAudioTrack(engineTrack));

    for (std::size_t index = 0; index < track.m_clips.size(); ++index) {
        build.context.CountProgress();
        VideoRecord video(build, track.m_clips[index]);
        if (!SetPiPMedium(build, video)) {
            return;
        }
        SetKnownEffects(build, video.clip, video.record, TellHost::Yes);
        SetPlacement(build, video, track, index);
        // A color has no file to remember or image to prepare, so its extra data is left unread.
        if (video.source != nullptr && !video.clip.m_extraData.empty() &&
            video.MediaKindOf(build) != MediaKind_Color) {
            ApplyExtraData(build, video, *video.source);
        }

        const ClipPlace place{engineTrack, static_cast<std::int32_t>(index)};
        // The empty sound follows only a clip that went in. Adding one for a failed clip would put
        // the two tracks out of step.
        if (Succeeded(InsertMediaClip(build, video.record, place, track.m_nId, IsAudioMuted(sound, index)))) {
            InsertEmptySound(build, place);
        }
    }
}

void BuildParticleClips(OldBuild& build, const ORVI_TRACK& track) {
    // The fixed layout has no place for particles.
    const std::int32_t engineTrack = build.EngineTrackOf(track.m_nId, kNoTrack);
    for (const ORVI_EFFECT& effect : track.m_effects) {
        CEngineClipInfo record(build.context.Records(), TYPE_TEMPLATE, effect.m_cnsStart, effect.m_cnsStop);
        TemplateUserData& userData = InitTemplateUserData(record, EngineUserDataType::Particle);
        userData.fThumbnailProgress = 1;
        ReadTemplateParams(build, effect, kParticleIdParams, record, userData);
        // The effect's ID serves as the position on the engine track, not its index in the list.
        // The alias is read here because ReadTemplateParams has to fill the user data first.
        InsertTemplateEffect(build, effect, record, {engineTrack, static_cast<std::int32_t>(effect.m_nId)},
                             ReadField(userData.szAlias), track.m_effects.size(), {.storedTrack = track.m_nId});
    }
}

}  // namespace

void BuildPiPTrack(OldBuild& build, const ORVI_TRACK& track) {
    BuildPiPClips(build, track);
    BuildParticleClips(build, track);
}

}  // namespace orvi
