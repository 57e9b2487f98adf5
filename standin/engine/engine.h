// An editing engine that only stores: for the tests, the example host and the benchmarks.
#pragma once

#include <cstddef>
#include <deque>
#include <map>

#include "orvi/engine/edit_engine.h"
#include "orvi/engine/transitions.h"
#include "standin/engine/call_log.h"
#include "standin/engine/classes.h"
#include "standin/engine/collage_layout.h"
#include "standin/engine/lens_correction.h"
#include "standin/engine/media_table.h"
#include "standin/engine/object.h"
#include "standin/engine/reset_guard.h"
#include "standin/engine/time_warp.h"
#include "standin/engine/timeline.h"

namespace orvi::standin {

// What the engine reports as the project's format. The default aspect matches the default size,
// since 1920 / 120 = 16 and 1080 / 120 = 9, but neither is computed from the other: whoever
// changes the size has to set the aspect as well.
struct ProjectFormat {
    std::uint32_t width = 1920;
    std::uint32_t height = 1080;
    std::uint32_t aspectX = 16;
    std::uint32_t aspectY = 9;
    float frameRate = 25.0F;
    // Only these two can be read at first; GetProperty refuses others until SetProperty has added
    // them. ClearProject leaves the map as it is.
    std::map<ProjectProperty, std::uint32_t> properties = {{ProjectProperty::UseZnvs, 0},
                                                           {ProjectProperty::ZnvsMode, 1}};
};

/// It refuses a timeline, track, clip or key that is not there (a count or a value is then 0), and appends when
/// a position lies beyond the end. Its state is public; touching that is no call, and is neither logged nor
/// failed.
class Engine final : public Object<IKelvoEditEngine, IKelvoMovieEdit3, IKelvoEditModel, IKelvoProjectFormat,
                                   IKelvoPropertyStore> {
public:
    /// These throw std::out_of_range for what is not there.
    Track& TrackAt(std::size_t track, std::size_t timeline = 0) {
        // The default is the first timeline, not the selected one, and kCurrentTimeline is not
        // translated here.
        return timelines.at(timeline).tracks.at(track);
    }
    // Goes through TrackAt, so a missing timeline, track or clip throws alike. The reference must
    // not be kept across calls that insert or remove clips or tracks, or that reset the timeline.
    Clip& ClipAt(std::size_t track, std::size_t clip, std::size_t timeline = 0) {
        return TrackAt(track, timeline).clips.at(clip);
    }

    // Returns the new index, or a negative code on failure. The new timeline is not selected.
    std::int32_t AddTimeline() override;
    HRESULT GetTimelineLength(Time* length, std::int32_t timeline) override;
    HRESULT SelectTimeline(std::int32_t timeline) override;
    std::int32_t GetCurrentTimeline() override;
    // Affects the selected timeline only, whereas ClearProject drops them all.
    HRESULT ResetTimeline() override;
    HRESULT ClearProject() override;
    // Adding, removing and moving tracks works on the selected timeline; the reading calls take a
    // timeline, which may be kCurrentTimeline.
    HRESULT AddTrack(EngineTrackType type, std::int32_t position) override;
    HRESULT RemoveTrack(std::int32_t track) override;
    // The position is counted after the track has been taken out.
    HRESULT MoveTrack(std::int32_t track, std::int32_t position) override;
    std::int32_t GetTrackCount(std::int32_t timeline) override;
    HRESULT GetTrackInfo(std::int32_t track, ENGINE_TRACK_INFO* info, std::int32_t timeline) override;
    HRESULT Set3DTemplate(const ENGINE_3DTEMPLATE_INFO* info) override;
    HRESULT Get3DTemplate(ENGINE_3DTEMPLATE_INFO* info, std::int32_t timeline) override;
    HRESULT RemoveClip(std::int32_t track, std::int32_t clip) override;
    HRESULT GetClipRange(std::int32_t track, std::int32_t clip, Time* start, Time* stop) override;
    std::int32_t GetClipCount(std::int32_t track, std::int32_t timeline) override;
    // Keys keep the order given by their indexes, so a caller that wants them in order of time
    // must choose the index accordingly.
    HRESULT InsertVolumeKey(std::int32_t track, std::int32_t clip, std::int32_t index, Time time,
                            float gain) override;
    HRESULT RemoveVolumeKey(std::int32_t track, std::int32_t clip, std::int32_t index) override;
    std::int32_t GetVolumeKeyCount(std::int32_t track, std::int32_t clip, std::int32_t timeline) override;
    HRESULT GetVolumeKey(std::int32_t track, std::int32_t clip, std::int32_t index, Time* time, float* gain,
                         std::int32_t timeline) override;
    HRESULT ResetVolumeKeys(std::int32_t track, std::int32_t clip) override;
    HRESULT SetTrackVolume(std::int32_t track, float gain) override;
    HRESULT GetTrackVolume(std::int32_t track, float* gain, std::int32_t timeline) override;
    HRESULT SetTrackState(std::int32_t track, std::uint32_t state) override;
    std::uint32_t GetTrackState(std::int32_t track, std::int32_t timeline) override;
    HRESULT SetClipMute(std::int32_t track, std::int32_t clip, std::uint32_t mute) override;
    std::uint32_t GetClipMute(std::int32_t track, std::int32_t clip, std::int32_t timeline) override;
    HRESULT SetMode(std::uint32_t newMode) override;
    std::uint32_t GetMode() override;
    // Copies rebuiltCachePaths, so a test sets that member before it makes this call.
    HRESULT RebuildCacheFiles() override;
    HRESULT SetVideoCacheFilePath(const char16_t* path, std::int32_t timeline) override;
    HRESULT SetAudioCacheFilePath(const char16_t* path, std::int32_t timeline) override;
    // Call it with a null buffer to learn the length, then with a buffer of that length plus one
    // for the terminator.
    HRESULT GetVideoCacheFilePath(char16_t* buffer, std::uint32_t* length, std::int32_t timeline) override;
    HRESULT GetAudioCacheFilePath(char16_t* buffer, std::uint32_t* length, std::int32_t timeline) override;
    // Replaces the clip's content but keeps its volume keys.
    HRESULT SetClipInfo(std::int32_t track, std::int32_t clip, IKelvoClipAttributes* attributes) override;
    HRESULT GetClipInfo(std::int32_t track, std::int32_t clip, IKelvoClipAttributes* attributes,
                        std::int32_t timeline) override;

    // Uses up the transitions waiting on the track, whether the clip is accepted or refused. They
    // must therefore be waiting before this call, and must be supplied again for another try.
    HRESULT InsertClip(std::int32_t track, std::int32_t position, IKelvoClipAttributes* attributes) override;

    HRESULT GetTimelineNode(IKelvoTimelineNode** node) override;

    HRESULT GetFormat(std::uint32_t* width, std::uint32_t* height, std::uint32_t* aspectX,
                      std::uint32_t* aspectY) override;
    HRESULT GetFrameRate(float* framesPerSecond) override;
    // Accepts values of exactly four bytes.
    HRESULT SetProperty(ProjectProperty property, const void* value, std::uint32_t size) override;
    HRESULT GetProperty(ProjectProperty property, void* value, std::uint32_t size) override;

    // Starts with one timeline, so the default selection is valid at once. A deque keeps
    // references to its elements valid when AddTimeline appends, which a vector would not.
    std::deque<Timeline> timelines = std::deque<Timeline>(1);
    // An index into `timelines`. If a test sets it out of range, calls on the selected timeline
    // are refused as if the timeline were missing.
    std::int32_t currentTimeline = 0;
    // Starts at 1, which differs from the 0 that GetMode returns when it is to fail.
    std::uint32_t mode = 1;
    ProjectFormat format;
    std::vector<VolumeKey> initialVolumeKeys;  ///< of every clip that is inserted
    CachePaths rebuiltCachePaths;              ///< what `RebuildCacheFiles` gives the selected timeline

private:
    // As nested classes, the nodes may use the engine's private Find methods.
    class TimelineNode;
    class TrackNode;

    // The Find methods return null for what is missing and note nothing, so they can be used
    // freely inside a call. Their pointers lead into the lists and have to be looked up again
    // after a change, as MoveTrack does.
    Timeline* FindTimeline(std::int32_t timeline = kCurrentTimeline);
    Track* FindTrack(std::int32_t track, std::int32_t timeline = kCurrentTimeline);
    Clip* FindClip(std::int32_t track, std::int32_t clip, std::int32_t timeline = kCurrentTimeline);

    ResetGuard m_resetGuard;
};

}  // namespace orvi::standin
