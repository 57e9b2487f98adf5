// The medium of an old audio clip, and the picture that the clip belongs to.
#pragma once

#include "engine/clip_insertion.h"
#include "engine/engine_clip_info.h"
#include "legacy/build/old_build.h"
#include "orvi/engine/user_data.h"

namespace orvi {

/// A video clip of the selected timeline, read back from the engine.
class PictureClip {
public:
    PictureClip(OldBuild& build, const ClipPlace& place);

    // Both are null when no video clip lies at the place.
    const VideoClipPart* Video() const;
    const VideoUserData* UserData() const;

private:
    CEngineClipInfo m_record;
};

/// The same position on the track before, where the picture of a sound lies.
ClipPlace TrackBefore(const ClipPlace& place);

/// Also what a sound without its file plays, so that a save gives that part of the file back.
void SetStoredAudioRange(const ORVI_CLIP& clip, CEngineClipInfo& record);

/// Tells the host, through the sound, of a medium that names no file, as of any missing one.
void MarkSoundIfNamingNoFile(const OldBuild& build, const ORVI_CLIP& clip, CEngineClipInfo& record);

enum class MediumOutcome {
    Build,     ///< the clip goes in, though perhaps without a file
    SkipClip,  ///< the clip is left out, and lost to a save
    /// The clip is left out, and nothing is lost: it stands for silence, or the host has declined it.
    Nothing,
    EndTrack,  ///< the host has aborted the load
};

// Each finds the medium with the host's help, and gives the record its file and range and the user data its
// alias.

/// For a clip of a music, voice or paired audio track, which is to go to `place`.
MediumOutcome SetMusicMedium(OldBuild& build, const ORVI_CLIP& clip, const ClipPlace& place,
                             CEngineClipInfo& record, AudioUserData& userData);
/// For a clip of audio 1 in the fixed layout.
MediumOutcome SetLegacyAudioMedium(OldBuild& build, const ORVI_CLIP& clip, CEngineClipInfo& record,
                                   AudioUserData& userData);

}  // namespace orvi
