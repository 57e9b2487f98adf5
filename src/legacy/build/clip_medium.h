// The medium of a clip: asking the host for it, and fitting the clip to the file that it has then.
#pragma once

#include <optional>

#include "engine/clip_insertion.h"
#include "engine/engine_clip_info.h"
#include "legacy/build/old_build.h"

namespace orvi {

/// Null for a clip whose library object is no file.
ORVI_MEDIA_SOURCE* FindMediaSource(OldBuild& build, const ORVI_CLIP& clip);

/// Asks once where a missing medium is. When the host says to look again, the source is probed and marked as
/// located and existing, though not as probed when its kind has changed. Otherwise it is false.
bool AskForMedium(OldBuild& build, ORVI_MEDIA_SOURCE& source);
/// Empties the path of a medium that stays missing, and marks it so that nobody asks for it again.
void GiveUpMedium(ORVI_MEDIA_SOURCE& source);

/// What the library stored for the clip's medium, when that names no file. Nobody is asked about such a medium,
/// so the clip in its place is to tell the host what was stored; one whose file the host gave up is not.
std::optional<Text> StoredPathNamingNoFile(const OldBuild& build, const ORVI_CLIP& clip);

// For a relinked medium, which may be shorter than the old one: each sets the file, and ranges that lie in it.
void SetAudioSourceRange(const ORVI_CLIP& clip, const ORVI_MEDIA_SOURCE& source, CEngineClipInfo& record);
void SetVideoSourceRange(const ORVI_CLIP& clip, const ORVI_MEDIA_SOURCE& source, CEngineClipInfo& record);

/// Inserts a video or audio record of a clip stored on the track of `storedTrack`, with its speed limited and
/// its range ending with its file. A clip that is not heard has wider limits.
HRESULT InsertMediaClip(OldBuild& build, CEngineClipInfo& record, const ClipPlace& place,
                        std::uint32_t storedTrack, bool isMuted);

}  // namespace orvi
