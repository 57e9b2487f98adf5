// The objects that enhance and refocus a still image. Their module lies in the folder HOVdlls beside the
// executable. Both change 32-bit pixels (blue, green, red, alpha) in place.
#pragma once

#include <cstddef>
#include <cstdint>

#include "orvi/types.h"

namespace orvi {

inline constexpr char16_t kQuistelModuleName[] = u"Quistel.dll";
inline constexpr char kQuistelCreateExport[] = "OX_CreateObject";

/// Stores a reference to a new object of a class in `*object`.
using QuistelCreateFunction = HRESULT(const GUID& classId, IUnknown** object);

struct QuistelImage {
    std::int32_t nWidth = 0;
    std::int32_t nHeight = 0;
    std::int32_t nStride = 0;
    std::int32_t nBytesPerPixel = 4;
    std::int32_t nPlanes = 1;
    std::uint8_t* pPixels = nullptr;
};
static_assert(sizeof(QuistelImage) == 32);
static_assert(offsetof(QuistelImage, pPixels) == 24);

struct IQuistelEnhancer : IUnknown {
    static constexpr GUID kClassId = MakeGuid("AD3DD64E-A535-4533-ACAA-71025318F3E5");
    static constexpr GUID kIid = MakeGuid("5C0E7A31-92B4-4D6F-8E15-3A7D41C9B602");

    /// [3] The manager passes 2, or leaves the mode alone.
    virtual HRESULT SetMode(std::uint32_t mode) = 0;
    /// [4] 0 to enhance, 1 for a preview only.
    virtual HRESULT SetFlag(std::uint32_t flag) = 0;
    /// [5] 0 to 255.
    virtual HRESULT SetLevel(std::uint32_t level) = 0;
    /// [6]
    virtual HRESULT Process(const QuistelImage* image) = 0;

protected:
    ~IQuistelEnhancer() = default;
};

struct IQuistelRefocus : IUnknown {
    static constexpr GUID kClassId = MakeGuid("7D5BAB06-241D-4FF1-81A0-82466ACB20C8");
    static constexpr GUID kIid = MakeGuid("E48B16D9-07C3-4A52-B9F0-6D2C85A13E74");

    /// [3]
    virtual HRESULT SetSize(std::int32_t width, std::int32_t height) = 0;
    /// [4]
    virtual HRESULT SetStrength(std::uint32_t strength) = 0;
    /// [5] The manager passes one plane.
    virtual HRESULT Process(std::uint8_t* pixels, std::int32_t planes, std::int32_t stride) = 0;

protected:
    ~IQuistelRefocus() = default;
};

}  // namespace orvi
