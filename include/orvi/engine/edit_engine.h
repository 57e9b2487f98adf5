// The editing engine: the host's store of timelines, tracks and clips.
#pragma once

#include <cstdint>

#include "orvi/engine/clip_attributes.h"
#include "orvi/engine/template_3d.h"
#include "orvi/reserved_slots.h"
#include "orvi/types.h"

namespace orvi {

/// In place of a timeline's index: the selected timeline.
inline constexpr std::int32_t kCurrentTimeline = -1;

/// In place of a position: behind the last element.
inline constexpr std::int32_t kAppend = -1;

/// The engine's mode while the manager builds or captures a project.
inline constexpr std::uint32_t kBuildMode = 0;

enum class EngineTrackType : std::int32_t {
    None = 0,
    Video = 1,
    Audio = 2,
    Effect = 3,
};

struct ENGINE_TRACK_INFO {
    EngineTrackType dwTrackType;
};

/// What the host hands to the manager. Timelines, tracks, clips and keys are counted from 0; an operation
/// without a `timeline` works on the selected one. Other features are found with QueryInterface and may be
/// absent.
struct IKelvoEditEngine : IUnknown {
    static constexpr GUID kIid = MakeGuid("6B1F0C52-7A3E-4D19-9C84-2E5D71A0B301");

    ORVI_RESERVED_SLOTS(3);
    /// [4] Gives the index of a new, empty timeline.
    virtual std::int32_t AddTimeline() = 0;
    ORVI_RESERVED_SLOTS(5, 6);
    /// [7]
    virtual HRESULT GetTimelineLength(Time* length, std::int32_t timeline) = 0;
    /// [8]
    virtual HRESULT SelectTimeline(std::int32_t timeline) = 0;
    ORVI_RESERVED_SLOTS(9, 10);
    /// [11]
    virtual std::int32_t GetCurrentTimeline() = 0;
    ORVI_RESERVED_SLOTS(12, 13, 14);
    /// [15] Empties the selected timeline.
    virtual HRESULT ResetTimeline() = 0;
    /// [16] Leaves one empty timeline.
    virtual HRESULT ClearProject() = 0;
    /// [17] `position` may be `kAppend`.
    virtual HRESULT AddTrack(EngineTrackType type, std::int32_t position) = 0;
    ORVI_RESERVED_SLOTS(18);
    /// [19]
    virtual HRESULT RemoveTrack(std::int32_t track) = 0;
    /// [20]
    virtual HRESULT MoveTrack(std::int32_t track, std::int32_t position) = 0;
    /// [21]
    virtual std::int32_t GetTrackCount(std::int32_t timeline) = 0;
    /// [22]
    virtual HRESULT GetTrackInfo(std::int32_t track, ENGINE_TRACK_INFO* info, std::int32_t timeline) = 0;
    /// [23]
    virtual HRESULT Set3DTemplate(const ENGINE_3DTEMPLATE_INFO* info) = 0;
    /// [24] Fails when the timeline has none.
    virtual HRESULT Get3DTemplate(ENGINE_3DTEMPLATE_INFO* info, std::int32_t timeline) = 0;
    ORVI_RESERVED_SLOTS(25, 26, 27);
    /// [28]
    virtual HRESULT RemoveClip(std::int32_t track, std::int32_t clip) = 0;
    ORVI_RESERVED_SLOTS(29, 30, 31);
    /// [32]
    virtual HRESULT GetClipRange(std::int32_t track, std::int32_t clip, Time* start, Time* stop) = 0;
    /// [33]
    virtual std::int32_t GetClipCount(std::int32_t track, std::int32_t timeline) = 0;
    ORVI_RESERVED_SLOTS(34, 35);
    /// [36]
    virtual HRESULT InsertVolumeKey(std::int32_t track, std::int32_t clip, std::int32_t index, Time time,
                                    float gain) = 0;
    /// [37]
    virtual HRESULT RemoveVolumeKey(std::int32_t track, std::int32_t clip, std::int32_t index) = 0;
    /// [38]
    virtual std::int32_t GetVolumeKeyCount(std::int32_t track, std::int32_t clip, std::int32_t timeline) = 0;
    /// [39]
    virtual HRESULT GetVolumeKey(std::int32_t track, std::int32_t clip, std::int32_t index, Time* time,
                                 float* gain, std::int32_t timeline) = 0;
    ORVI_RESERVED_SLOTS(40, 41);
    /// [42] Removes all volume keys of a clip.
    virtual HRESULT ResetVolumeKeys(std::int32_t track, std::int32_t clip) = 0;
    /// [43]
    virtual HRESULT SetTrackVolume(std::int32_t track, float gain) = 0;
    /// [44]
    virtual HRESULT GetTrackVolume(std::int32_t track, float* gain, std::int32_t timeline) = 0;
    ORVI_RESERVED_SLOTS(45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59);
    /// [60] The state is stored with the project.
    virtual HRESULT SetTrackState(std::int32_t track, std::uint32_t state) = 0;
    /// [61]
    virtual std::uint32_t GetTrackState(std::int32_t track, std::int32_t timeline) = 0;
    ORVI_RESERVED_SLOTS(62, 63, 64, 65, 66);
    /// [67]
    virtual HRESULT SetClipMute(std::int32_t track, std::int32_t clip, std::uint32_t mute) = 0;
    /// [68]
    virtual std::uint32_t GetClipMute(std::int32_t track, std::int32_t clip, std::int32_t timeline) = 0;
    ORVI_RESERVED_SLOTS(69, 70, 71, 72);
    /// [73]
    virtual HRESULT SetMode(std::uint32_t mode) = 0;
    /// [74]
    virtual std::uint32_t GetMode() = 0;
    /// [75] Called when a loaded timeline's cache files are gone.
    virtual HRESULT RebuildCacheFiles() = 0;
    /// [76]
    virtual HRESULT SetVideoCacheFilePath(const char16_t* path, std::int32_t timeline) = 0;
    /// [77]
    virtual HRESULT SetAudioCacheFilePath(const char16_t* path, std::int32_t timeline) = 0;
    /// [78] `*length` counts characters without the terminator. A null buffer asks for the length alone; any
    /// other has room for `*length` characters and the terminator.
    virtual HRESULT GetVideoCacheFilePath(char16_t* buffer, std::uint32_t* length, std::int32_t timeline) = 0;
    /// [79] As [78].
    virtual HRESULT GetAudioCacheFilePath(char16_t* buffer, std::uint32_t* length, std::int32_t timeline) = 0;
    ORVI_RESERVED_SLOTS(80, 81, 82, 83, 84, 85, 86);
    /// [87] Replaces a clip by a copy of `attributes`.
    virtual HRESULT SetClipInfo(std::int32_t track, std::int32_t clip, IKelvoClipAttributes* attributes) = 0;
    /// [88] Fills `attributes` with the clip's record, items and components.
    virtual HRESULT GetClipInfo(std::int32_t track, std::int32_t clip, IKelvoClipAttributes* attributes,
                                std::int32_t timeline) = 0;

protected:
    ~IKelvoEditEngine() = default;
};

/// How clips get into the engine. Found on `IKelvoEditEngine`.
struct IKelvoMovieEdit3 : IUnknown {
    static constexpr GUID kIid = MakeGuid("6B1F0C52-7A3E-4D19-9C84-2E5D71A0B302");

    ORVI_RESERVED_SLOTS(3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26,
                        27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48,
                        49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62);
    ORVI_RESERVED_SLOTS(63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84,
                        85);
    /// [86] Inserts a copy of `attributes` before the clip at `position`. A failure means that the clip is
    /// refused.
    virtual HRESULT InsertClip(std::int32_t track, std::int32_t position, IKelvoClipAttributes* attributes) = 0;

protected:
    ~IKelvoMovieEdit3() = default;
};

/// How source clips get into a collage layout. An object that offers it gets every clip this way.
struct IKelvoVideoCollage : IUnknown {
    static constexpr GUID kIid = MakeGuid("6B1F0C52-7A3E-4D19-9C84-2E5D71A0B303");

    ORVI_RESERVED_SLOTS(3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    /// [16] Makes a copy of `attributes` the source with that index.
    virtual HRESULT AddClip(std::int32_t source, IKelvoClipAttributes* attributes) = 0;

protected:
    ~IKelvoVideoCollage() = default;
};

/// The picture format of the project. Found on `IKelvoEditEngine`.
struct IKelvoProjectFormat : IUnknown {
    static constexpr GUID kIid = MakeGuid("C042A31F-CB75-4176-81D5-4C71A919DE68");

    /// [3]
    virtual HRESULT GetFormat(std::uint32_t* width, std::uint32_t* height, std::uint32_t* aspectX,
                              std::uint32_t* aspectY) = 0;
    /// [4]
    virtual HRESULT GetFrameRate(float* framesPerSecond) = 0;

protected:
    ~IKelvoProjectFormat() = default;
};

/// The properties that are stored with a project, 32 bits each.
enum class ProjectProperty : std::uint32_t {
    UseZnvs = 2,
    ZnvsMode = 3,
};

/// Found on `IKelvoProjectFormat`.
struct IKelvoPropertyStore : IUnknown {
    static constexpr GUID kIid = MakeGuid("2B741964-9D28-49E3-BE9B-41F806596F07");

    /// [3]
    virtual HRESULT SetProperty(ProjectProperty property, const void* value, std::uint32_t size) = 0;
    /// [4]
    virtual HRESULT GetProperty(ProjectProperty property, void* value, std::uint32_t size) = 0;

protected:
    ~IKelvoPropertyStore() = default;
};

}  // namespace orvi
