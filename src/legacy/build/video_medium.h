// How the clips of the main video and of the picture-in-picture tracks get their media.
#pragma once

#include "engine/engine_clip_info.h"
#include "legacy/build/old_build.h"
#include "orvi/engine/user_data.h"

namespace orvi {

/// What a clip has come to show.
enum class VideoMedium {
    Color,     ///< its library object is no file
    AsStored,  ///< the file is where the project says
    Relinked,  ///< the host has named another
    Unusable,  ///< the file is there, but cannot be read or the host declines it
    Missing,
    Aborted,  ///< it is missing and the host has had enough, so the clip is not built
};

/// True when the clip shows a colour in place of a file. Such a clip is built as a load of the saved project
/// builds it: of the colour's type, with neither the stored fit nor pano vision, which apply to a file.
bool ShowsColor(VideoMedium medium);

/// A video record under construction.
struct VideoRecord {
    VideoRecord(OldBuild& build, const ORVI_CLIP& storedClip);

    /// Asks the host about the medium, and sets the colour, or the file with its ranges.
    VideoMedium SetMedium(OldBuild& build);
    /// A `MediaKind`; that of a colour for a record without a file.
    std::uint32_t MediaKindOf(OldBuild& build) const;

    ENGINE_CLIP_INFO& Info() { return record.Info(); }
    VideoClipPart& Video() { return record.Info().video; }

    const ORVI_CLIP& clip;
    ORVI_MEDIA_SOURCE* source;  ///< null for a colour
    CEngineClipInfo record;
    VideoUserData& userData;
};

}  // namespace orvi
