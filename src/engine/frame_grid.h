// Putting times on the frames of the load's frame rate.
#pragma once

#include "engine/build_context.h"
#include "orvi/engine/clip_info.h"

namespace orvi {

/// The grid's spacing, in tenths of a frame.
enum class SnapStep {
    Tenth = 1,
    Frame = 10,
};

/// In frames per second.
double GetFrameRate(const LoadOptions& options);

/// True also for a rate of 0, which stands for an unknown one.
bool FrameRateDiffers(const LoadOptions& options, double framesPerSecond);

/// The nearest time on the grid; `time` itself when the load does not snap.
Time SnapTime(const LoadOptions& options, Time time, SnapStep step = SnapStep::Frame);

/// Snaps the times of a record; does nothing when the load does not snap.
void SnapClipTimes(const BuildContext& context, ENGINE_CLIP_INFO& info);

}  // namespace orvi
