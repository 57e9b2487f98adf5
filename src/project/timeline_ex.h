// The timeline of projects from version 800 on.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/text.h"
#include "project/old_timeline.h"
#include "timeline/track.h"

namespace orvi {

/// A file that the engine renders a timeline into.
struct CacheFile {
    /// The length of the path as the engine reported it. A path is only stored with a length above 0, and is
    /// cut to it when it is read.
    std::int32_t m_nLength = 0;
    std::optional<Text> m_szPath;
};

/// It has tracks in place of groups.
struct ORVI_TIMELINE_EX : ORVI_TIMELINE {
    std::vector<Track> m_tracks;
    CacheFile m_videoCache;
    CacheFile m_audioCache;
    Text m_szOutSubFolder;
    double m_fFrameRate = 0;
};

}  // namespace orvi
