/*
 * Copies clip and template records into the timeline's own storage and finds where the clips end.
 */
#include "standin/engine/timeline.h"

#include <algorithm>

namespace orvi::standin {

Clip& Track::Add(const ENGINE_CLIP_INFO& info) {
    Clip clip;
    clip.SetInfo(info);
    // The clips are in a deque, so appending leaves references to earlier ones valid.
    return clips.emplace_back(std::move(clip));
}

Template3D::Template3D(const ENGINE_3DTEMPLATE_INFO& info) : m_info(info) {
    m_arena.KeepText(m_info.pwszPreRenderFile);
    m_arena.KeepText(m_info.pwszPreRenderMaskFile);
    m_arena.KeepText(m_info.pwszBackgroundFile);
    m_arena.Keep(m_info.pKeyFrames, m_info.dwKeyFrameCount);
    m_arena.Keep(m_info.pData, m_info.dwDataSize);
}

Track& Timeline::Add(EngineTrackType type) {
    return tracks.emplace_back(Track{.type = type});
}

Time Timeline::Length() const {
    // Without clips the length stays 0. Each clip is looked at, as the last in a list need not end
    // last.
    Time length = 0;
    for (const Track& track : tracks) {
        for (const Clip& clip : track.clips) {
            length = std::max(length, clip.Info().cnsTLEnd);
        }
    }
    return length;
}

}  // namespace orvi::standin
