/*
 * Puts the music of one timeline in the place of a virtual cut on another. The constructor takes
 * the pending cut, checks that its placeholder is still there, selects its timeline, measures the
 * gap and removes the placeholder. Fit then moves each record to the cut's time and trims it,
 * while the caller inserts it at NextPlace and counts it with NoteInserted. The destructor uses
 * that count to shift the other pending cuts, then selects the timeline being built again.
 */
#include "legacy/build/audio_splice.h"

#include <limits>
#include <optional>

#include "base/saturating.h"
#include "engine/engine_clip_info.h"

namespace orvi {
namespace {

// A clip that lasts 1000 on the timeline at speed 2 uses 2000 of its medium.
Time MediaLengthOf(const ENGINE_CLIP_INFO& info, float speed) {
    return Truncate(static_cast<double>(LengthOf(info)) * static_cast<double>(speed));
}

// A binary search, which needs the clips in order of their beginning. With clips at 0, 10 and 20
// and a time of 15, the middle clip begins before it and the last does not, so the result is 2.
std::int32_t CountClipsBeginningBefore(IKelvoEditEngine& engine, std::int32_t track, Time time) {
    std::int32_t low = 0;
    for (std::int32_t high = engine.GetClipCount(track, kCurrentTimeline); low < high;) {
        const std::int32_t middle = low + (high - low) / 2;
        TimeRange range;
        if (Succeeded(engine.GetClipRange(track, middle, &range.begin, &range.end)) && range.begin < time) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return low;
}

}  // namespace

AudioSplice::AudioSplice(OldBuild& build, std::int32_t track) : m_build(build), m_track(track) {
    const std::optional<PendingClipRecord> cut =
        build.audioCuts.TakePendingAudioCut(build.context.currentTimeline);
    if (!cut) {
        return;
    }
    IKelvoEditEngine& engine = build.Engine();
    CEngineClipInfo placeholder(build.context.Records());
    placeholder.ReadFromEngine(engine, cut->track, cut->clip, cut->timeline);
    // Clips and tracks may have moved since the cut was noted, and no other clip must go in its stead.
    if (placeholder.Info().dwClipType != TYPE_VIRTUALCUT) {
        return;
    }
    m_cut = *cut;
    m_cutBegin = placeholder.Info().cnsTLBegin;
    engine.SelectTimeline(m_cut.timeline);
    // Measured before the removal, because MeasureGap finds the neighbours at one position below
    // and one above the placeholder.
    m_gap = MeasureGap(placeholder.Info());
    if (Succeeded(engine.RemoveClip(m_cut.track, m_cut.clip))) {
        build.audioCuts.ShiftPendingAudioCuts(-1, m_cut.clip);
    }
    // On another track than its own the cut's position means nothing, and the music is filed by its time.
    m_firstPosition = track == m_cut.track ? m_cut.clip : CountClipsBeginningBefore(engine, track, m_gap.begin);
    m_open = true;
}

AudioSplice::~AudioSplice() {
    if (!m_open) {
        return;
    }
    if (m_track == m_cut.track) {
        m_build.audioCuts.ShiftPendingAudioCuts(m_insertedCount, m_cut.clip);
    }
    m_build.Engine().SelectTimeline(m_build.context.currentTimeline);
}

TimeRange AudioSplice::MeasureGap(const ENGINE_CLIP_INFO& cut) const {
    IKelvoEditEngine& engine = m_build.Engine();
    // The cut's own range stands wherever a neighbour cannot be read. A cut from 100 to 200,
    // between a clip that ends at 80 and one that begins at 250, gives a gap from 80 to 250.
    TimeRange gap{cut.cnsTLBegin, cut.cnsTLEnd};
    TimeRange before;
    if (m_cut.clip > 0 &&
        Succeeded(engine.GetClipRange(m_cut.track, m_cut.clip - 1, &before.begin, &before.end))) {
        gap.begin = before.end;
    }
    CEngineClipInfo next(m_build.context.Records());
    if (Succeeded(next.ReadFromEngine(engine, m_cut.track, m_cut.clip + 1))) {
        // Another cut is no bound: it only holds a place for music itself.
        const bool isCut = next.Info().dwClipType == TYPE_VIRTUALCUT;
        gap.end = isCut ? std::numeric_limits<Time>::max() : next.Info().cnsTLBegin;
    }
    return gap;
}

// The record's times count from the start of its old timeline. With the cut at 100 and a gap that
// ends at 130, a clip from 20 to 60 moves to 120 to 160 and ends at 130; at speed 2 its out point
// becomes the in point plus 20.
bool AudioSplice::Fit(ENGINE_CLIP_INFO& info, float speed) {
    const bool hasMediaRange = info.dwClipType == TYPE_AUDIO;
    info.cnsTLBegin = SaturatingAdd(info.cnsTLBegin, m_cutBegin);
    info.cnsTLEnd = SaturatingAdd(info.cnsTLEnd, m_cutBegin);
    if (info.cnsTLEnd <= m_gap.begin) {
        return false;
    }
    if (info.cnsTLBegin < m_gap.begin) {
        info.cnsTLBegin = m_gap.begin;
        if (hasMediaRange) {
            // The front is cut off, so the out point stays and the in point is counted back from
            // it, over the length already trimmed.
            info.audio.cnsInPoint = SaturatingSubtract(info.audio.cnsOutPoint, MediaLengthOf(info, speed));
        }
    }
    if (info.cnsTLBegin >= m_gap.end) {
        // This holds for the later clips too only if the caller passes them in time order, as
        // InBuildOrder does for an open splice.
        m_full = true;
        return false;
    }
    if (info.cnsTLEnd > m_gap.end) {
        info.cnsTLEnd = m_gap.end;
        if (hasMediaRange) {
            info.audio.cnsOutPoint = SaturatingAdd(info.audio.cnsInPoint, MediaLengthOf(info, speed));
        }
    }
    return true;
}

}  // namespace orvi
