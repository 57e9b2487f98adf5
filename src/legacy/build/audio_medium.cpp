#include "legacy/build/audio_medium.h"

#include "engine/export/export_steps.h"
#include "engine/media_fill.h"
#include "legacy/build/clip_medium.h"
#include "legacy/track_slots.h"
#include "platform/path.h"
#include "project/media_path.h"

namespace orvi {
namespace {

MediumOutcome SetPresentMedium(OldBuild& build, const ORVI_CLIP& clip, const ORVI_MEDIA_SOURCE& source,
                               CEngineClipInfo& record, AudioUserData& userData) {
    if (!build.Host().ConfirmFile(source.m_szPath, source.m_types) ||
        (source.m_bLocated ? source.m_szPath.empty() : !source.m_bProbed)) {
        return MediumOutcome::SkipClip;
    }
    if (source.m_bLocated) {
        SetAudioSourceRange(clip, source, record);
        WriteField(userData.szAlias, FileNameOf(source.m_szPath));
    } else {
        SetStoredAudioRange(clip, record);
        record.Info().audio.pwszFileName = record.Arena().CopyText(source.m_szPath);
        WriteField(userData.szAlias, clip.m_szName);
    }
    return MediumOutcome::Build;
}

/// The sound of a multi-program file plays the program that its picture shows.
void SetProgram(OldBuild& build, const ORVI_MEDIA_SOURCE& source, const ClipPlace& place,
                CEngineClipInfo& record, AudioUserData& userData) {
    const std::uint32_t named = SetAudioFile(record, source.m_szPath).value_or(0);
    const PictureClip picture(build, TrackBefore(place));
    userData.dwVRClipIndex = picture.Video() != nullptr ? picture.Video()->dwVRClipIndex : named;
}

/// Asks again when the host names a file of another kind, unless it insists on that kind.
bool AskForMusic(OldBuild& build, ORVI_MEDIA_SOURCE& source) {
    const std::uint32_t storedKind = source.m_types.dwKind;
    std::uint32_t lastKind = storedKind;
    while (build.Media().relinker.TakesQuestions() && AskForMedium(build, source)) {
        if (source.m_types.dwKind == storedKind || source.m_types.dwKind == lastKind) {
            return !source.m_szPath.empty();
        }
        lastKind = source.m_types.dwKind;
    }
    if (lastKind != storedKind) {
        GiveUpMedium(source);  // Or the medium's other clips would play the wrong file.
    }
    return false;
}

/// What becomes of a clip whose medium is missing and not to be asked for.
MediumOutcome LeaveOut(const OldBuild& build) {
    return build.IsAborted() ? MediumOutcome::EndTrack : MediumOutcome::SkipClip;
}

/// A medium that names no file leaves nothing to ask about: the clip keeps its part of the file that is gone.
MediumOutcome BuildWithoutFile(OldBuild& build, const ORVI_CLIP& clip, CEngineClipInfo& record,
                               AudioUserData& userData) {
    SetStoredAudioRange(clip, record);
    WriteField(userData.szAlias, clip.m_szName);
    MarkSoundIfNamingNoFile(build, clip, record);
    return MediumOutcome::Build;
}

}  // namespace

PictureClip::PictureClip(OldBuild& build, const ClipPlace& place) : m_record(build.context.Records()) {
    if (place.track >= 0) {
        m_record.ReadFromEngine(build.Engine(), place.track, place.position);
    }
}

const VideoClipPart* PictureClip::Video() const {
    return m_record.Info().dwClipType == TYPE_MASTER_VIDEO ? &m_record.Info().video : nullptr;
}

const VideoUserData* PictureClip::UserData() const {
    return Video() != nullptr ? UserDataBeginning<VideoUserData>(m_record.Info()) : nullptr;
}

ClipPlace TrackBefore(const ClipPlace& place) {
    return {place.track > 0 ? place.track - 1 : kNoTrack, place.position};
}

void SetStoredAudioRange(const ORVI_CLIP& clip, CEngineClipInfo& record) {
    record.Info().audio.cnsInPoint = clip.m_cnsMediaStart;
    record.Info().audio.cnsOutPoint = clip.m_cnsMediaStop;
}

void MarkSoundIfNamingNoFile(const OldBuild& build, const ORVI_CLIP& clip, CEngineClipInfo& record) {
    if (const std::optional<Text> stored = StoredPathNamingNoFile(build, clip)) {
        MarkMissingMedia(build.context, record, *stored);
    }
}

MediumOutcome SetMusicMedium(OldBuild& build, const ORVI_CLIP& clip, const ClipPlace& place,
                             CEngineClipInfo& record, AudioUserData& userData) {
    ORVI_MEDIA_SOURCE* source = FindMediaSource(build, clip);
    if (source == nullptr) {
        return MediumOutcome::SkipClip;
    }
    if (source->m_szPath == kAudioDummy) {
        return MediumOutcome::Nothing;
    }
    if (build.Media().NamesNoFile(source->m_szPath)) {
        return BuildWithoutFile(build, clip, record, userData);
    }
    if (source->IsPresent()) {
        const MediumOutcome outcome = SetPresentMedium(build, clip, *source, record, userData);
        if (outcome == MediumOutcome::Build && !source->m_bLocated && IsMultiProgramFile(source->m_szPath)) {
            SetProgram(build, *source, place, record, userData);
        }
        return outcome;
    }
    if (!build.Media().relinker.TakesQuestions()) {
        return LeaveOut(build);
    }
    if (!source->m_bProbed && !AskForMusic(build, *source)) {
        // A file that the host skips leaves the clip without one; a question it declines, without the clip.
        return build.Media().NamesNoFile(source->m_szPath) ? BuildWithoutFile(build, clip, record, userData)
                                                           : MediumOutcome::SkipClip;
    }
    SetAudioSourceRange(clip, *source, record);
    WriteField(userData.szAlias, clip.m_szName);
    return MediumOutcome::Build;
}

MediumOutcome SetLegacyAudioMedium(OldBuild& build, const ORVI_CLIP& clip, CEngineClipInfo& record,
                                   AudioUserData& userData) {
    ORVI_MEDIA_SOURCE* source = FindMediaSource(build, clip);
    if (source == nullptr) {
        return MediumOutcome::SkipClip;
    }
    // A medium given up in this load plays no file in any of its clips; one that names no file from the start
    // is missing, and the host may have skipped every missing file.
    const bool namesNoFile = build.Media().NamesNoFile(source->m_szPath);
    if (source->IsPresent()) {
        return namesNoFile ? BuildWithoutFile(build, clip, record, userData)
                           : SetPresentMedium(build, clip, *source, record, userData);
    }
    if (!build.Media().relinker.TakesQuestions()) {
        return LeaveOut(build);
    }
    if (namesNoFile) {
        return BuildWithoutFile(build, clip, record, userData);
    }
    if (!source->m_bProbed) {
        if (AskForMedium(build, *source) && !source->m_szPath.empty()) {
            SetAudioSourceRange(clip, *source, record);
            WriteField(userData.szAlias, clip.m_szName);
            return MediumOutcome::Build;
        }
        GiveUpMedium(*source);
    }
    return BuildWithoutFile(build, clip, record, userData);
}

}  // namespace orvi
