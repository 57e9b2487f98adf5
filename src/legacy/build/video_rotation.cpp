/*
 * Replaces the rotation angle of a clip by a picture-in-picture transform. The scale is worked out
 * for the upright picture, then adapted when a quarter turn swaps its sides, and the parameter
 * buffer that the host makes of it goes into the record.
 */
#include "legacy/build/video_rotation.h"

#include <optional>

#include "media/scripts/module_data.h"

namespace orvi {
namespace {

constexpr float kWidescreen = 9.0F / 16;

struct Scale {
    float x = 1;
    float y = 1;

    Scale Times(float factor) const { return {x * factor, y * factor}; }
};

/// Height by width; nothing when either is not known.
std::optional<float> ShapeOf(AspectRatio aspect) {
    if (aspect.x == 0 || aspect.y == 0) {
        return std::nullopt;
    }
    return static_cast<float>(aspect.y) / static_cast<float>(aspect.x);
}

// Gives each side as a share of the frame's. A 4:3 picture in a 16:9 frame has 0.75 / 0.5625 =
// 1.33, so it gets x = 0.75 and the full height.
Scale UprightScale(EngineStretchMode mode, float picture, float frame) {
    if (mode != EngineStretchMode::PreserveAspectRatio &&
        mode != EngineStretchMode::PreserveAspectRatioNoLetterbox) {
        return {};
    }
    const float height = picture / frame;
    return height > 1 ? Scale{1 / height, 1} : Scale{1, height};
}

// Keeps the fit once width and height have changed places. With `PreserveAspectRatio` that 4:3
// picture goes from 0.75 by 1 to 0.5625 by 0.75: in a frame of 16 by 9 it measures 9 by 6.75, and
// turned it is 9 high.
Scale QuarterTurned(Scale scale, EngineStretchMode mode, float frame) {
    // The exact comparison works because `UprightScale` sets a full side to the literal 1.
    const bool fillsWidth = scale.x == 1;
    const float ratio = scale.x / scale.y;
    switch (mode) {
        case EngineStretchMode::Stretch:
        case EngineStretchMode::PanoStretch:
            return {scale.x * frame, scale.y / frame};
        case EngineStretchMode::PreserveAspectRatio:
            return scale.Times(fillsWidth ? frame : frame / ratio);
        case EngineStretchMode::PreserveAspectRatioNoLetterbox:
            return scale.Times(fillsWidth ? ratio / frame : 1 / frame);
        case EngineStretchMode::Crop:
            break;
    }
    return scale;
}

}  // namespace

void ApplyVideoRotation(MediaContext& media, CEngineClipInfo& record, AspectRatio mediaAspect) {
    VideoClipPart& video = record.Info().video;
    const AspectRatio projectAspect = media.state.traits.aspect;
    PiPHost* host = video.iRotateAngle != 0 ? media.modules.EnsurePiPHost(projectAspect) : nullptr;
    if (host == nullptr) {
        return;
    }

    const float frame = ShapeOf(projectAspect).value_or(kWidescreen);
    // A picture of unknown shape takes the frame's, which makes the scale 1 by 1.
    Scale scale = UprightScale(video.StretchMode, ShapeOf(mediaAspect).value_or(frame), frame);
    if (video.iRotateAngle == 90 || video.iRotateAngle == 270) {
        scale = QuarterTurned(scale, video.StretchMode, frame);
    }
    const PiPTransform transform{
        .fScaleX = scale.x, .fScaleY = scale.y, .fAngle = static_cast<float>(video.iRotateAngle)};
    host->SetTransform(&transform);

    const std::optional<Bytes> buffer =
        ReadModuleBuffer([host](void* data, std::uint32_t* size) { return host->GetParamBuffer(data, size); });
    if (buffer) {
        // Cleared only once the buffer that carries the turn has been read; after a failed read
        // the angle stays.
        video.iRotateAngle = 0;
        video.pPipBuffer = record.Arena().CopyBytes(*buffer);
        video.dwPipBufferSize = static_cast<std::uint32_t>(buffer->size());
    }
}

}  // namespace orvi
