// The elements of the key-frame arrays that video and audio clip records point to.
#pragma once

#include <cstdint>

#include "orvi/types.h"

namespace orvi {

/// Lighting and colour enhancement.
struct PrismwardenKey {
    Time cnsTime;
    std::int32_t nMode;
    std::int32_t nDummyMode;
    float fStrength;
    std::int32_t nDummyStrength;
};
static_assert(sizeof(PrismwardenKey) == 24);

struct StabilizerKey {
    Time cnsTime;
    std::int32_t nLevel;
    float fAngle;
};
static_assert(sizeof(StabilizerKey) == 16);

/// Video noise reduction; the detail enhancement (VQHD) has the same layout.
struct DenoiseKey {
    Time cnsTime;
    float fStrength;
    std::uint32_t dwReserved;
};
static_assert(sizeof(DenoiseKey) == 16);

/// Conversion from 2D to 3D (VQ3D).
struct DepthKey {
    Time cnsTime;
    std::int32_t nSceneDepth;
    std::uint32_t dwReserved;
};
static_assert(sizeof(DepthKey) == 16);

/// Alignment of the two views of a stereo source.
struct StereoAdjustKey {
    Time cnsTime;
    float fHorizontal;
    float fVertical;
    std::int32_t nHorizontalDummy;
    std::int32_t nVerticalDummy;
};
static_assert(sizeof(StereoAdjustKey) == 24);

/// Audio noise reduction.
struct NoiseReduceKey {
    Time cnsTime;
    std::uint32_t dwType;
    std::uint32_t dwModeDummy;
    float fStrength;
    std::uint32_t dwDummyStrength;
};
static_assert(sizeof(NoiseReduceKey) == 24);

}  // namespace orvi
