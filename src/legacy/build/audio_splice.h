#pragma once

#include <cstdint>

#include "engine/clip_insertion.h"
#include "engine/clip_record.h"
#include "legacy/build/old_build.h"

namespace orvi {

/// The music of a timeline that a virtual cut on the main audio track plays moves to the timeline of that cut,
/// and takes the cut's place in time. That timeline is selected for as long as an open splice lives.
class AudioSplice {
public:
    /// Opens when a cut waits for the timeline that is being built, and removes that cut from the engine.
    /// `track` is the engine track of the music.
    AudioSplice(OldBuild& build, std::int32_t track);
    AudioSplice(const AudioSplice&) = delete;
    AudioSplice& operator=(const AudioSplice&) = delete;
    ~AudioSplice();

    bool IsOpen() const { return m_open; }
    /// A clip has begun behind the gap, so no later one can fit.
    bool IsFull() const { return m_full; }

    /// Moves an audio or SmartSound record into the gap and trims it; false when nothing is left of it.
    bool Fit(ENGINE_CLIP_INFO& info, float speed);

    ClipPlace NextPlace() const { return {m_track, m_firstPosition + m_insertedCount}; }
    void NoteInserted() { ++m_insertedCount; }

private:
    /// From the end of the clip before the cut to the beginning of the clip behind it.
    TimeRange MeasureGap(const ENGINE_CLIP_INFO& cut) const;

    OldBuild& m_build;
    std::int32_t m_track;
    PendingClipRecord m_cut;
    Time m_cutBegin = 0;
    TimeRange m_gap;
    std::int32_t m_firstPosition = 0;
    std::int32_t m_insertedCount = 0;
    bool m_open = false;
    bool m_full = false;
};

}  // namespace orvi
