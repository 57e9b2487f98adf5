/*
 * Converts a clip's speed, the length of media played divided by the clip's length, into a form
 * the engine can play, and repairs the ranges of old records. The factor sits in the record's user
 * data, where 0 means not yet worked out and 1 means nothing left to warp. FillSpeedFactor
 * resolves a 0 from the two ranges; ApplyClipSpeed turns the factor into a time warp and then sets
 * it to 1. The two repairs move the out point, so a speed worked out from the ranges after them
 * can differ from one worked out before.
 */
#include "engine/clip_speed.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "base/saturating.h"
#include "engine/clip_components.h"
#include "engine/clip_record.h"
#include "engine/frame_grid.h"
#include "engine/media_probe.h"
#include "orvi/engine/user_data.h"

namespace orvi {
namespace {

constexpr float kNormalSpeed = 1;
constexpr float kUnknownSpeed = 0;

/// Null for a record without the block of a video or audio clip.
float* SpeedFactorOf(const ENGINE_CLIP_INFO& info) {
    if (auto* video = UserDataOf<VideoUserData>(info);
        video != nullptr && info.dwClipType == TYPE_MASTER_VIDEO) {
        return &video->fSpeedFactor;
    }
    if (auto* audio = UserDataOf<AudioUserData>(info); audio != nullptr && info.dwClipType == TYPE_AUDIO) {
        return &audio->fSpeedFactor;
    }
    return nullptr;
}

/// Of a record that has a speed factor.
TimeRange SceneOf(const ENGINE_CLIP_INFO& info) {
    // Audio keeps its scene in the user data, while a video's scene is in the record itself.
    if (const auto* audio = UserDataOf<AudioUserData>(info)) {
        return {audio->cnsSceneBegin, audio->cnsSceneEnd};
    }
    return {info.video.cnsSceneBegin, info.video.cnsSceneEnd};
}

std::optional<EngineUserDataType> UserDataTypeOf(const ENGINE_CLIP_INFO& info) {
    // The user data begins with its type, so a block too short to hold one counts as having none.
    if (info.pUserData == nullptr || info.dwUserDataSize < sizeof(EngineUserDataType)) {
        return std::nullopt;
    }
    return *static_cast<const EngineUserDataType*>(info.pUserData);
}

/// Colours and still images have no speed of their own.
bool PlaysTimedMedia(EngineUserDataType type) {
    return type == EngineUserDataType::Video || type == EngineUserDataType::Audio ||
           type == EngineUserDataType::SmartSound;
}

/// Nothing when either range is empty.
std::optional<double> SpeedFromRanges(const ENGINE_CLIP_INFO& info) {
    const Time mediaLength = MediaRangeOf(info).Length();
    // The test also keeps the divisor above zero. A media range of 30 on a clip of 10 gives a
    // speed of 3.
    if (mediaLength <= 0 || LengthOf(info) <= 0) {
        return std::nullopt;
    }
    return static_cast<double>(mediaLength) / static_cast<double>(LengthOf(info));
}

Time AtSpeed(Time mediaLength, double speed) {
    return Truncate(static_cast<double>(mediaLength) / speed);
}

/// Plays the whole scene at one speed; false when the engine makes no time warp.
bool AddTimeWarp(BuildContext& context, CEngineClipInfo& record, double speed) {
    // Created before anything is attached, so a failure leaves the record as it was.
    const auto warp = context.Classes().Create<IKelvoTimeWarp>(IKelvoTimeWarp::kClassId);
    if (!warp) {
        return false;
    }
    // The warp spans the whole scene, not just the part in use. With a scene from 0 to 60, media
    // beginning at 20 and speed 2, the keys fall at 0 and 30 and the base position is 20 / 2 = 10,
    // before snapping to the frame grid.
    const TimeRange scene = SceneOf(record.Info());
    const Time first = SnapTime(context.options, scene.begin);
    const Time last = SnapTime(context.options, SaturatingAdd(scene.begin, AtSpeed(scene.Length(), speed)));
    const Time skipped = SaturatingSubtract(MediaRangeOf(record.Info()).begin, first);

    constexpr std::uint32_t kKeyType = 0;
    constexpr std::uint8_t kKeepPitch = 1;
    warp->AddKey(first, kNormalSpeed, speed, kKeyType, kKeepPitch);
    warp->AddKey(last, speed, kNormalSpeed, kKeyType, kKeepPitch);
    warp->SetBasePosition(SnapTime(context.options, AtSpeed(skipped, speed)));
    AttachComponent(*record.Object(), *warp);
    return true;
}

/// The media length that keeps a clip just inside the limits; nothing when its speed is inside already.
std::optional<Time> LimitedMediaLength(Time clipLength, double speed, bool wide) {
    constexpr Time kMargin = 1000;
    const Time limit = wide ? 10 : 2;
    // A speed exactly at a limit is moved too. With limit 2, a clip of 10,000 and media of 30,000
    // give speed 3, and the new length is 20,000 - 1000 = 19,000, speed 1.9. At the slow end the
    // margin is added instead: 5000 + 1000 = 6000, speed 0.6.
    if (speed >= static_cast<double>(limit)) {
        return SaturatingSubtract(SaturatingMultiply(clipLength, limit), kMargin);
    }
    if (speed <= 1 / static_cast<double>(limit)) {
        return clipLength / limit + kMargin;
    }
    return std::nullopt;
}

}  // namespace

void FillSpeedFactor(ENGINE_CLIP_INFO& info) {
    float* factor = SpeedFactorOf(info);
    const std::optional<EngineUserDataType> type = UserDataTypeOf(info);
    // A factor that is already known is left alone, and one whose ranges are empty stays 0.
    if (factor != nullptr && *factor == kUnknownSpeed && type && PlaysTimedMedia(*type)) {
        *factor = static_cast<float>(SpeedFromRanges(info).value_or(kUnknownSpeed));
    }
}

void ApplyClipSpeed(BuildContext& context, CEngineClipInfo& record) {
    float* factor = SpeedFactorOf(record.Info());
    if (factor == nullptr || record.Object() == nullptr) {
        return;
    }
    // A stored factor wins over the ranges, which count only while it is 0.
    const std::optional<double> speed = *factor == kUnknownSpeed ? SpeedFromRanges(record.Info()) : *factor;
    if (!speed) {
        return;
    }
    const bool needsWarp =
        *speed != kNormalSpeed && std::isfinite(*speed) && !ComponentOf<IKelvoTimeWarp>(*record.Object());
    // The factor becomes 1 when no warp is needed as well, so a second call finds nothing to do.
    // Only when a warp was needed and could not be made does it keep its value.
    if (!needsWarp || AddTimeWarp(context, record, *speed)) {
        *factor = kNormalSpeed;
    }
}

void LimitClipSpeedRatio(ENGINE_CLIP_INFO& info, bool wide) {
    const bool isVideo = info.dwClipType == TYPE_MASTER_VIDEO;
    const std::optional<EngineUserDataType> type = UserDataTypeOf(info);
    const std::optional<double> speed = SpeedFromRanges(info);
    // A record without a readable type still passes; only a type without timed media stops it.
    // Having a speed also means that the clip length is above zero.
    if ((!isVideo && info.dwClipType != TYPE_AUDIO) || (type && !PlaysTimedMedia(*type)) || !speed) {
        return;
    }
    // Runs before the out point moves, so a factor of 0 is filled from the ranges as they were
    // stored.
    FillSpeedFactor(info);
    if (const std::optional<Time> length = LimitedMediaLength(LengthOf(info), *speed, wide)) {
        Time& outPoint = isVideo ? info.video.cnsOutPoint : info.audio.cnsOutPoint;
        outPoint = SaturatingAdd(MediaRangeOf(info).begin, *length);
    }
}

void ClampClipToMediaLength(BuildContext& context, ENGINE_CLIP_INFO& info) {
    const bool isVideo = info.dwClipType == TYPE_MASTER_VIDEO;
    if (isVideo && MediaRangeOf(info).Length() <= 0) {
        return;
    }
    const std::optional<Time> duration = GetClipMediaDuration(context.media.modules, info);
    if (!duration) {
        return;
    }
    const Time fileEnd = SnapTime(context.options, *duration);
    // The out point is only pulled in: with a file end of 500, 620 becomes 500 and 400 stays.
    if (!isVideo) {
        info.audio.cnsOutPoint = std::min(info.audio.cnsOutPoint, fileEnd);
        return;
    }
    const std::optional<EngineUserDataType> type = UserDataTypeOf(info);
    // A video without a readable type, or of the type without a duration, ends at 0, which leaves
    // it an empty scene.
    const Time end = type && *type != EngineUserDataType::VideoWithoutDuration ? fileEnd : 0;
    info.video.cnsOutPoint = std::min(info.video.cnsOutPoint, end);
    info.video.cnsSceneBegin = 0;
    info.video.cnsSceneEnd = end;
}

}  // namespace orvi
