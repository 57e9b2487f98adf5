// The 2D-to-3D converter, created by its class identifier: it makes a left and a right view of a still image.
#pragma once

#include <cstdint>

#include "orvi/types.h"

namespace orvi {

/// 32-bit pixels (blue, green, red, alpha) that the manager owns, the top row first.
struct StereoImage {
    std::uint32_t dwWidth = 0;
    std::uint32_t dwHeight = 0;
    std::uint32_t dwStride = 0;
    std::uint32_t dwBytesPerPixel = 4;
    std::uint8_t* pPixels = nullptr;
};
static_assert(sizeof(StereoImage) == 24);

/// The manager calls SetScale, Reset, SetInput, SetDepth and Start, polls GetProgress, then calls GetOutput.
struct IStereoConverter : IUnknown {
    static constexpr GUID kClassId = MakeGuid("70B13456-D4CE-4635-BABE-BCAA440738FB");
    static constexpr GUID kIid = MakeGuid("01899495-0350-4495-BAD6-B23189FF1F15");

    /// [3]
    virtual HRESULT SetDepth(std::int32_t depth) = 0;
    /// [4] The manager passes 1.
    virtual HRESULT SetScale(float scale) = 0;
    /// [5] The pixels stay valid until the converter is released.
    virtual HRESULT SetInput(const StereoImage* image) = 0;
    /// [6] May return before the work is done.
    virtual HRESULT Start() = 0;
    /// [7]
    virtual HRESULT Reset() = 0;
    /// [8] 100 when the views are ready. The manager gives up on a failure, or after a minute without progress.
    virtual HRESULT GetProgress(std::int32_t* percent) = 0;
    /// [9] Fills the pixels of two images that have the size of the input.
    virtual HRESULT GetOutput(StereoImage* left, StereoImage* right) = 0;

protected:
    ~IStereoConverter() = default;
};

}  // namespace orvi
