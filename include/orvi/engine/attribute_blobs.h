// The layouts of the blob items of `IKelvoClipAttributes` that are stored with a project.
#pragma once

#include <cstddef>
#include <cstdint>

#include "orvi/types.h"

namespace orvi {

/// One entry of "VQColKeyframe".
struct VqColorKeyFrame {
    Time cnsTime;
    float fStrength;
    std::uint32_t dwReserved;
};
static_assert(sizeof(VqColorKeyFrame) == 16);

/// One entry of "Camera360Keyframe".
struct Camera360KeyFrame {
    Time cnsTime;
    std::int32_t nInterpolationMode;
    std::uint32_t dwReserved1;
    double dInterpolationParms[4];
    std::int32_t nCurrentPreviewMode;
    float fScaleRatio;
    float fPitchAngle;
    float fYawAngle;
    float fRollAngle;
    std::uint32_t dwReserved2;
};
static_assert(sizeof(Camera360KeyFrame) == 72 && offsetof(Camera360KeyFrame, nCurrentPreviewMode) == 48);

/// "Camera360InitParm".
struct Camera360InitParm {
    std::int32_t nCurrentPreviewMode;
    float fScaleRatio;
    float fPitchAngle;
    float fYawAngle;
    float fRollAngle;
};
static_assert(sizeof(Camera360InitParm) == 20);

/// "Camera360CanvasShift" and "Camera360PreCanvasShift".
struct Camera360CanvasShift {
    float fRollAngle;
    float fPitchAngle;
    float fYawAngle;
    float fYOffset;
};
static_assert(sizeof(Camera360CanvasShift) == 16);

}  // namespace orvi
