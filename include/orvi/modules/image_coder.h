// The image coder, created by its class identifier: it decodes the image that the 2D-to-3D converter works on,
// and writes the result. Pixels are 32 bits (blue, green, red, alpha), the top row first.
#pragma once

#include <cstdint>

#include "orvi/reserved_slots.h"
#include "orvi/types.h"

namespace orvi {

struct IImageCoder : IUnknown {
    static constexpr GUID kClassId = MakeGuid("F660FBC0-5936-11DD-AE16-0800200C9A66");
    static constexpr GUID kIid = MakeGuid("FF7C86C0-5936-11DD-AE16-0800200C9A66");

    ORVI_RESERVED_SLOTS(3);
    /// [4]
    virtual HRESULT Open(const char16_t* path) = 0;
    ORVI_RESERVED_SLOTS(5, 6);
    /// [7]
    virtual HRESULT GetHeight(std::uint32_t* height) = 0;
    /// [8]
    virtual HRESULT GetWidth(std::uint32_t* width) = 0;
    ORVI_RESERVED_SLOTS(9, 10, 11);
    /// [12] Decodes the open image, at its own size, into the caller's buffer.
    virtual HRESULT Decode(std::uint8_t* pixels, std::uint32_t width, std::uint32_t height,
                           std::uint32_t stride) = 0;
    ORVI_RESERVED_SLOTS(13, 14, 15);
    /// [16] Writes an MPO file. Each row of `pixels` is a left row followed by a right one; `width` covers
    /// both.
    virtual HRESULT WriteStereoPair(const char16_t* path, const std::uint8_t* pixels, std::uint32_t width,
                                    std::uint32_t height, std::uint32_t stride) = 0;

protected:
    ~IImageCoder() = default;
};

/// A coder need not offer this.
struct IImageCoderOptions : IUnknown {
    static constexpr GUID kIid = MakeGuid("6D8AEAC6-ACA4-4379-9E03-D45CAD91A779");

    /// The one option that the manager sets, to 1, before it opens an image.
    static constexpr std::uint32_t kOptionDecodeMode = 2;

    ORVI_RESERVED_SLOTS(3);
    /// [4]
    virtual HRESULT SetOption(std::uint32_t option, const std::uint32_t* value) = 0;

protected:
    ~IImageCoderOptions() = default;
};

}  // namespace orvi
