/*
 * Rounds times to multiples of a frame, or of a tenth of one, at the load's frame rate. SnapTime
 * turns a time into tenths of a frame, rounds those to the step and turns them back. SnapClipTimes
 * applies this to a whole record: the timeline range first, then the media ranges by clip type,
 * then the transitions. The order matters, since templates and virtual cuts take their media
 * length from the timeline range already snapped. Without snapToFrames the times stay as they are.
 */
#include "engine/frame_grid.h"

#include <cmath>

#include "base/saturating.h"
#include "engine/clip_record.h"
#include "engine/engine_clip_info.h"
#include "orvi/engine/user_data.h"

namespace orvi {
namespace {

constexpr double kTenthsPerFrame = 10.0;
constexpr double kFrameRateTolerance = 0.001;

// In whole time units; the frames of stored projects lie at multiples of this, not of the exact duration.
double FrameDuration(double framesPerSecond) {
    return std::trunc(static_cast<double>(kSecond) / framesPerSecond);
}

std::int64_t ToTenthFrames(Time time, double framesPerSecond) {
    return Truncate(
        std::floor(static_cast<double>(time) * kTenthsPerFrame / FrameDuration(framesPerSecond) + 0.5));
}

// The frame is a whole number of units, so whole frames come out exactly and only tenths may need
// rounding: 26 tenths of a frame of 333667 units is 867534.2, which becomes 867534.
Time FromTenthFrames(std::int64_t tenths, double framesPerSecond) {
    return Truncate(
        std::floor(FrameDuration(framesPerSecond) * (static_cast<double>(tenths) / kTenthsPerFrame) + 0.5));
}

// Both ends snap on their own, so a range may change its length: 2.4 to 4.6 frames becomes 2 to 5.
void SnapRange(const LoadOptions& options, Time& begin, Time& end, SnapStep step = SnapStep::Frame) {
    begin = SnapTime(options, begin, step);
    end = SnapTime(options, end, step);
}

/// Templates and virtual cuts play at their own speed, so their media range is as long as the clip.
template <class Part>
void SnapUnscaledRange(const LoadOptions& options, Part& part, Time cnsLength) {
    part.cnsInPoint = SnapTime(options, part.cnsInPoint);
    // The out point that the record came with is replaced, and a sum too large for Time stops at
    // its limit.
    part.cnsOutPoint = SaturatingAdd(part.cnsInPoint, cnsLength);
}

void SnapSoundScene(const LoadOptions& options, ENGINE_CLIP_INFO& info) {
    if (auto* userData = UserDataOf<AudioUserData>(info)) {
        SnapRange(options, userData->cnsSceneBegin, userData->cnsSceneEnd);
    }
}

void SnapMediaRanges(const BuildContext& context, ENGINE_CLIP_INFO& info) {
    const LoadOptions& options = context.options;
    const SnapStep finestStep = options.wholeFrames ? SnapStep::Frame : SnapStep::Tenth;
    switch (info.dwClipType) {
        case TYPE_MASTER_VIDEO:
            SnapRange(options, info.video.cnsInPoint, info.video.cnsOutPoint, finestStep);
            SnapRange(options, info.video.cnsSceneBegin, info.video.cnsSceneEnd);
            break;
        case TYPE_AUDIO:
            // The media range of a sound goes to tenths only when the context has lip sync and the
            // load does not ask for whole frames.
            SnapRange(options, info.audio.cnsInPoint, info.audio.cnsOutPoint,
                      context.HasLipSync() ? finestStep : SnapStep::Frame);
            SnapSoundScene(options, info);
            break;
        case TYPE_SMARTSOUND:
            SnapSoundScene(options, info);
            break;
        case TYPE_TEMPLATE:
        case TYPE_3RDPARTY_TEMPLATE:
            SnapUnscaledRange(options, info.templ, LengthOf(info));
            break;
        case TYPE_VIRTUALCUT:
            SnapUnscaledRange(options, info.virtualCut, LengthOf(info));
            break;
        case TYPE_EFFECT:
        case TYPE_NONE:
            break;
    }
}

}  // namespace

double GetFrameRate(const LoadOptions& options) {
    switch (options.frameRateCode) {
        case FrameRate_25:
            return 25.0;
        case FrameRate_50:
            return 50.0;
        case FrameRate_59_94:
            return 59.94;
        case FrameRate_23_976:
            return 23.976;
        default:
            return 29.97;
    }
}

bool FrameRateDiffers(const LoadOptions& options, double framesPerSecond) {
    // The tolerance absorbs the rounding of nominal rates: 30000/1001 is about 29.97003 and counts
    // as 29.97, while 30 differs by 0.03.
    const bool same = std::abs(framesPerSecond - GetFrameRate(options)) < kFrameRateTolerance;
    return !same;  // Also for a rate that is no number.
}

Time SnapTime(const LoadOptions& options, Time time, SnapStep step) {
    if (!options.snapToFrames) {
        return time;
    }
    const double framesPerSecond = GetFrameRate(options);
    const auto spacing = static_cast<std::int64_t>(step);
    // With a frame of 400000 units, time 1030000 is 26 tenths. The Frame step adds 5 and drops the
    // remainder of 31, giving 30 tenths or 1200000; the Tenth step adds 0 and keeps 26, or
    // 1040000.
    const std::int64_t tenths = ToTenthFrames(time, framesPerSecond) + spacing / 2;
    return FromTenthFrames(tenths - tenths % spacing, framesPerSecond);
}

void SnapClipTimes(const BuildContext& context, ENGINE_CLIP_INFO& info) {
    if (!context.options.snapToFrames) {
        return;
    }
    SnapRange(context.options, info.cnsTLBegin, info.cnsTLEnd);
    SnapMediaRanges(context, info);
    // A sound's transition ranges go to the grid whether they hold a transition or not; those of other clips
    // only when they do.
    const bool snapsUnused = info.dwClipType == TYPE_AUDIO;
    for (ENGINE_TRANSITION_INFO* transition : {PreTransitionOf(info), PostTransitionOf(info)}) {
        if (transition != nullptr && (snapsUnused || transition->FxID != nullptr)) {
            SnapRange(context.options, transition->cnsTLBegin, transition->cnsTLEnd);
        }
    }
}

}  // namespace orvi
