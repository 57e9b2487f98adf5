// The frame filter, created by its class identifier: it prepares a still image for a frame of another aspect.
#pragma once

#include <cstddef>
#include <cstdint>

#include "orvi/types.h"

namespace orvi {

/// One YUY2 frame to filter. Both buffers are the manager's, and have the same size.
struct FrameFilterFormat {
    char fourCC[4] = {'Y', 'U', 'Y', '2'};
    std::uint32_t dwWidth = 0;
    std::uint32_t dwHeight = 0;
    std::uint32_t dwStride = 0;
    std::uint32_t dwAspectX = 0;
    std::uint32_t dwAspectY = 0;
    std::uint32_t dwSettings[3] = {100, 50, 0};
    std::uint32_t dwReserved[3] = {};
    const std::uint8_t* pInput = nullptr;
    std::uint8_t* pOutput = nullptr;
};
static_assert(sizeof(FrameFilterFormat) == 64);
static_assert(offsetof(FrameFilterFormat, pInput) == 48);

struct IFrameFilter : IUnknown {
    static constexpr GUID kClassId = MakeGuid("AE7B497B-7738-4555-8C4D-CD387A59B367");
    static constexpr GUID kIid = MakeGuid("26B230F1-F321-4A6D-A87B-7A693F321BC1");

    /// The one command that the manager gives.
    static constexpr std::uint32_t kCommandFilter = 2;

    /// [3] `formatSize` is the size of the record. The manager offers no room for a reply, and ignores its
    /// size.
    virtual HRESULT Execute(std::uint32_t command, const FrameFilterFormat* format, std::uint32_t formatSize,
                            void* reply, std::uint32_t replyRoom, std::uint32_t* replySize) = 0;

protected:
    ~IFrameFilter() = default;
};

}  // namespace orvi
