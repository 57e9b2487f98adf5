// The picture-in-picture host: it reads and writes a clip's parameter buffer, which is opaque to the manager.
#pragma once

#include <cstddef>
#include <cstdint>

#include "orvi/modules/listed_file.h"
#include "orvi/types.h"

namespace orvi {

/// The frame that the host works in. The manager sets nothing but the first aspect ratio.
struct PiPFormat {
    std::uint32_t dwWidth = 640;
    std::uint32_t dwHeight = 360;
    std::uint32_t dwStride = 2560;
    std::uint32_t dwAspectX = 16;
    std::uint32_t dwAspectY = 9;
    std::uint32_t dwReserved1[2] = {};
    std::uint32_t dwPixelFormat = 2;
    std::uint32_t dwReserved2[3] = {};
    float fScaleX = 1.0F;
    float fScaleY = 1.0F;
    std::uint32_t dwQuality = 1;
    std::uint32_t dwReserved3[4] = {};
    std::uint32_t dwDuration = 15000;
    std::uint32_t dwFrameCount = 20;
    std::uint32_t dwDisplayAspectX = 16;
    std::uint32_t dwDisplayAspectY = 9;
    float fFrameRate = 30.0F;
};
static_assert(sizeof(PiPFormat) == 92);
static_assert(offsetof(PiPFormat, dwPixelFormat) == 28);
static_assert(offsetof(PiPFormat, fScaleX) == 44);
static_assert(offsetof(PiPFormat, dwDuration) == 72);

/// The first of a buffer's two files. The manager changes the path and hands the rest back as it came.
struct PiPMainFileRecord {
    std::uint32_t dwReserved1[3] = {};
    std::uint32_t dwSettings[3] = {10, 20, 15};
    float fStrength = 1.5F;
    std::int32_t nIndex = -1;
    std::uint32_t dwReserved2 = 0;
    char16_t szPath[kFieldSize] = {};
    std::uint32_t dwMode = 1;
    std::uint32_t dwReserved3 = 0;
    float fScaleX = 1.0F;
    float fOffsetX = 0.0F;
    float fScaleY = 1.0F;
    float fOffsetY = 0.0F;
    std::uint32_t dwReserved4[6] = {};
};
static_assert(sizeof(PiPMainFileRecord) == 604);
static_assert(offsetof(PiPMainFileRecord, szPath) == 36);
static_assert(offsetof(PiPMainFileRecord, fScaleX) == 564);

/// The second of a buffer's two files, treated like the first.
struct PiPSecondFileRecord {
    char16_t szPath[kFieldSize] = {};
    std::uint32_t dwReserved1[6] = {};
    std::uint32_t dwType = 4;
    std::uint32_t dwReserved2[4] = {};
    std::uint32_t dwMode = 1;
    std::uint32_t dwReserved3 = 0;
    float fCenterX = 0.5F;
    float fCenterY = 0.5F;
    std::uint32_t dwReserved4[4] = {};
    float fScaleX = 1.0F;
    float fScaleY = 1.0F;
    std::uint32_t dwReserved5[3] = {};
};
static_assert(sizeof(PiPSecondFileRecord) == 616);
static_assert(offsetof(PiPSecondFileRecord, dwType) == 544);
static_assert(offsetof(PiPSecondFileRecord, fCenterX) == 572);
static_assert(offsetof(PiPSecondFileRecord, fScaleX) == 596);

/// How a picture is placed in the frame. The manager sets the scale and the angle.
struct PiPTransform {
    float fCorners[4][2] = {{0.0F, 0.0F}, {1.0F, 0.0F}, {1.0F, 1.0F}, {0.0F, 1.0F}};
    float fScaleX = 1.0F;
    float fScaleY = 1.0F;
    float fOffsetX = 0.0F;
    float fOffsetY = 0.0F;
    float fAngle = 0.0F;  ///< in degrees
    std::uint8_t nOpacity = 255;
    std::uint8_t padding[3] = {};
    float fCenterX = 0.5F;
    float fCenterY = 0.5F;
    std::uint32_t dwReserved[6] = {};
};
static_assert(sizeof(PiPTransform) == 88);
static_assert(offsetof(PiPTransform, fScaleX) == 32);
static_assert(offsetof(PiPTransform, fAngle) == 48);
static_assert(offsetof(PiPTransform, fCenterX) == 56);

/// Its module lies in the folder HOVdlls beside the executable.
struct PiPHost {
    static constexpr char16_t kModuleName[] = u"HOV_Picture.dll";
    static constexpr char kCreateExport[] = "GetPiPHost";
    static constexpr char kReleaseExport[] = "ReleasePiPHost";
    using CreateFunction = PiPHost*();
    using ReleaseFunction = void(PiPHost* host);

    /// [0] Slots 0 to 3 set a new host up, in this order. The manager passes mode 1.
    virtual HRESULT SetMode(std::uint32_t mode) = 0;
    /// [1] The manager passes 0.
    virtual HRESULT SetOption(std::uint32_t option) = 0;
    /// [2] Receives the default format.
    virtual HRESULT SetOutputFormat(const PiPFormat* format) = 0;
    /// [3] Receives the default format with the project's aspect ratio.
    virtual HRESULT SetProjectFormat(const PiPFormat* format) = 0;
    /// [4] The last call to a host that was set up.
    virtual HRESULT Shutdown() = 0;

    /// [5] Loads a copy of a clip's buffer, which the operations below work on.
    virtual HRESULT SetParamBuffer(const void* buffer, std::uint32_t size) = 0;
    /// [6] The size of the buffer when `buffer` is null, else a copy of it.
    virtual HRESULT GetParamBuffer(void* buffer, std::uint32_t* size) = 0;
    /// [7]
    virtual HRESULT SetTransform(const PiPTransform* transform) = 0;
    /// [8] Fills a record that comes with its default values.
    virtual HRESULT GetMainFileRecord(PiPMainFileRecord* record) = 0;
    /// [9]
    virtual HRESULT SetMainFileRecord(const PiPMainFileRecord* record) = 0;
    /// [10] Fills a record that comes with its default values.
    virtual HRESULT GetSecondFileRecord(PiPSecondFileRecord* record) = 0;
    /// [11]
    virtual HRESULT SetSecondFileRecord(const PiPSecondFileRecord* record) = 0;

    /// [12] The number of files that a motion picture is made of.
    virtual std::int32_t GetMotionFrameCount() = 0;
    /// [13] A frame's file name, without its folder.
    virtual HRESULT GetMotionFrameFile(std::int32_t index, ListedFile* file) = 0;
    /// [14]
    virtual HRESULT SetMotionFrameFolder(const char16_t* folder) = 0;
    /// [15]
    virtual HRESULT SetMotionFrameFiles(const ListedFile* files, std::int32_t count) = 0;

protected:
    ~PiPHost() = default;
};

}  // namespace orvi
