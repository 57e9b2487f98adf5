// The 3D template of an engine timeline.
#pragma once

#include <cstddef>
#include <cstdint>

#include "orvi/types.h"

namespace orvi {

// Lays out a timeline's 3D template as one flat record: the times, file name and settings lie
// inline, while the optional paths, the key frames and the data block are reached through
// pointers.
struct Template3DKeyFrame {
    Time cnsTime;
    Time cnsDuration;
};

/// What the pointers reach belongs to whoever filled the record; the other side copies it.
struct ENGINE_3DTEMPLATE_INFO {
    Time cnsStart;
    Time cnsStop;
    char16_t szFileName[kFieldSize + 1];
    // Fills the gap before the first pointer: the name starts at 16 and takes 261 units, 522
    // bytes, so it ends at 538, and these 6 bytes reach 544, a multiple of 8.
    std::uint16_t wReserved1[3];
    const char16_t* pwszPreRenderFile;      ///< or null
    const char16_t* pwszPreRenderMaskFile;  ///< or null

    const char16_t* pwszBackgroundFile;  ///< or null
    std::uint32_t dwBackgroundStretchMode;
    std::uint32_t dwReserved2;
    Time cnsBackgroundMediaStart;
    Time cnsBackgroundMediaStop;
    std::uint32_t bBackgroundRepeat;
    std::uint32_t dwReserved3;

    std::uint32_t dwSrcStereoType;
    std::uint32_t dwAspectRatioX;
    std::uint32_t dwAspectRatioY;
    std::uint32_t dwPreRenderVideoStretchMode;
    std::uint32_t dwSubTextureStretchMode;
    std::uint32_t dwPreferSetting;
    std::uint32_t bEnable3DSceneFovX;
    std::uint32_t dwReserved4;
    Time cnsMediaStart;
    Time cnsMediaStop;
    std::uint32_t dwKeyFrameCount;
    std::uint32_t dwReserved5;
    const Template3DKeyFrame* pKeyFrames;
    const std::uint8_t* pData;
    // Counts the bytes at `pData`; the reserved word after it rounds 676 up to 680.
    std::uint32_t dwDataSize;
    std::uint32_t dwReserved6;
};
// These offsets hold only with 8-byte pointers.
static_assert(sizeof(ENGINE_3DTEMPLATE_INFO) == 680);
static_assert(offsetof(ENGINE_3DTEMPLATE_INFO, pwszPreRenderFile) == 544);
static_assert(offsetof(ENGINE_3DTEMPLATE_INFO, dwSrcStereoType) == 600);
static_assert(offsetof(ENGINE_3DTEMPLATE_INFO, cnsMediaStart) == 632);
static_assert(offsetof(ENGINE_3DTEMPLATE_INFO, pData) == 664);

}  // namespace orvi
