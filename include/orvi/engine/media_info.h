// The engine's media-information object, which the manager creates by the class identifier given to its
// factory.
#pragma once

#include <cstddef>
#include <cstdint>

#include "orvi/reserved_slots.h"
#include "orvi/types.h"

namespace orvi {

/// What can be asked about the open file. Every value has 32 bits but the duration.
enum class MediaProperty : std::uint32_t {
    Kind = 0,  ///< 1 video, 2 image, 3 audio
    MediaSubtype = 1,
    VideoSubtype = 2,
    AudioSubtype = 3,
    Width = 4,
    Duration = 7,  ///< a `Time`
    AspectX = 21,
    AspectY = 22,
    RatioMode =
        20480,  ///< 2 or more: `IKelvoMediaRatio` knows the picture's shape better than the aspect values
    Rotation = 20483,  ///< in quarter turns
};

/// One title of a file that holds several. A time of `kUnknownTitleTime` is not known.
struct MediaTitleInfo {
    std::uint8_t byReserved1[40];
    Time cnsFirstStart;
    Time cnsFirstStop;
    Time cnsSecondStart;
    Time cnsSecondStop;
    std::uint8_t byReserved2[56];
};
static_assert(sizeof(MediaTitleInfo) == 128 && offsetof(MediaTitleInfo, cnsFirstStart) == 40);

inline constexpr Time kUnknownTitleTime = -1;

/// The caller's memory for one frame: rows from the top, pixels of blue, green, red and alpha.
struct FrameBitmap {
    std::int32_t nWidth;
    std::int32_t nHeight;
    std::int32_t nStride;  ///< bytes from one row to the next
    std::uint8_t* pPixels;
};

/// Answers questions about one file at a time.
struct IKelvoMediaInfo : IUnknown {
    static constexpr GUID kIid = MakeGuid("201F0102-23BD-4DDD-A044-B02B710AC279");

    /// [3] Closes the file before, if any. The manager passes zeros.
    virtual HRESULT Open(const char16_t* path, std::uint32_t reserved1, std::uint32_t reserved2,
                         std::uint32_t reserved3) = 0;
    /// [4]
    virtual HRESULT Close() = 0;
    /// [5]
    virtual HRESULT GetInfo(MediaProperty property, void* value) = 0;
    /// [6] Chooses the stream of the file that is opened next.
    virtual HRESULT SelectStream(std::uint32_t stream) = 0;
    /// [7]
    virtual HRESULT GetTitleCount(std::uint32_t* count) = 0;
    /// [8] The last title's number is the count.
    virtual HRESULT GetTitleInfo(std::uint32_t title, MediaTitleInfo* info) = 0;
    /// [9] Draws the frame at `position`, scaled to the bitmap.
    virtual HRESULT GetFrameBitmapByName(const FrameBitmap* bitmap, Time position) = 0;
    /// [10] Draws a frame of the object's choice when `*position` is negative.
    virtual HRESULT GetFrameBitmapByValue(const FrameBitmap* bitmap, Time* position) = 0;

protected:
    ~IKelvoMediaInfo() = default;
};

enum class MediaOption : std::uint32_t {
    ApplyRotation = 32,  ///< not 0: a rotated video is shown upright, so its aspect values swap
    HostText = 51,       ///< the text given to "GetORVIMgrV2"
};

/// Found on `IKelvoMediaInfo`.
struct IKelvoMediaOptions : IUnknown {
    static constexpr GUID kIid = MakeGuid("5137324D-53C4-4E2A-A87F-44C9610A0455");

    /// [3]
    virtual HRESULT SetOption(MediaOption option, const char16_t* text) = 0;
    /// [4]
    virtual HRESULT GetOption(MediaOption option, std::uint32_t* value) = 0;

protected:
    ~IKelvoMediaOptions() = default;
};

/// Found on `IKelvoMediaInfo`.
struct IKelvoMediaRatio : IUnknown {
    static constexpr GUID kIid = MakeGuid("6B1F0C52-7A3E-4D19-9C84-2E5D71A0B320");

    /// [3] The width of the open file's picture over its height.
    virtual HRESULT GetRatio(double* ratio) = 0;

protected:
    ~IKelvoMediaRatio() = default;
};

/// Found on `IKelvoMediaInfo`.
struct IKelvoRegistryTarget : IUnknown {
    static constexpr GUID kIid = MakeGuid("EBB44941-AC60-49AD-ACA5-A549475CF185");

    /// [3] Passes on the location that the host gave to the manager.
    virtual HRESULT SetRegistryLocation(const HKEY* root, const char16_t* path, std::int32_t length,
                                        std::uint32_t flags) = 0;

protected:
    ~IKelvoRegistryTarget() = default;
};

}  // namespace orvi
