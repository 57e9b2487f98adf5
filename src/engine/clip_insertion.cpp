#include "engine/clip_insertion.h"

#include "engine/clip_record.h"
#include "engine/clip_speed.h"
#include "engine/frame_grid.h"
#include "orvi/engine/user_data.h"
#include "orvi/modules/color_grading.h"
#include "platform/file_system.h"

namespace orvi {
namespace {

constexpr HRESULT kLeftOut = E_FAIL;

/// Gives a video record the grading that its user data ask for. The result keeps the record's grading alive.
InterfacePtr<ColorGradingClip> AttachColorGradingObject(SiblingModules& modules, ENGINE_CLIP_INFO& info) {
    if (info.dwClipType != TYPE_MASTER_VIDEO) {
        return {};
    }
    const auto* userData = UserDataOf<VideoUserData>(info);
    if (info.video.pColorGradingClip != nullptr || userData == nullptr || userData->bApplyColorGrading == 0 ||
        !IsFile(ReadField(userData->szColorGradingPath))) {
        return InterfacePtr<ColorGradingClip>::Share(info.video.pColorGradingClip);
    }
    InterfacePtr<ColorGradingClip> grading =
        modules.ColorGrading().CreateClip(ReadField(userData->szColorGradingPath));
    info.video.pColorGradingClip = grading.Get();
    return grading;
}

/// The one step by which the host learns of a clip that did not reach the engine. What an aborted load leaves
/// out is no news to it.
void ReportRejected(BuildContext& context, const RejectedClip& clip) {
    if (!context.media.relinker.IsAborted()) {
        context.media.host.ReportRejectedClip(clip);
    }
}

/// The place is the one that the clip was to take: music that moves into a virtual cut's place was to go into
/// the timeline of that cut, which is selected then.
HRESULT ReportIfRefused(BuildContext& context, const ClipPlace& place, const InsertSteps& steps,
                        const ENGINE_CLIP_INFO& info, HRESULT result) {
    if (Failed(result) && steps.isStored) {
        ReportRejected(context, {.dwReason = place.collage != nullptr ? RejectedClip_SourceRefused
                                                                      : RejectedClip_EngineRefused,
                                 .dwTimeline = static_cast<std::uint32_t>(context.engine.GetCurrentTimeline()),
                                 .dwTrack = static_cast<std::uint32_t>(place.track),
                                 .cnsStart = info.cnsTLBegin});
    }
    return result;
}

/// A clip that stays out of the engine by its times, its track or its correction. A collage has no tracks, and
/// what stays out of it is a source that it does not get.
HRESULT LeaveOut(BuildContext& context, const ClipPlace& place, const InsertSteps& steps,
                 const ENGINE_CLIP_INFO& info, Time storedStart) {
    if (place.collage != nullptr) {
        return ReportIfRefused(context, place, steps, info, kLeftOut);
    }
    if (steps.isStored) {
        ReportClipNotBuilt(context, steps.storedTrack.value_or(static_cast<std::uint32_t>(place.track)),
                           storedStart);
    }
    return kLeftOut;
}

HRESULT WriteAndInsert(BuildContext& context, CEngineClipInfo& record, const ClipPlace& place,
                       const InsertSteps& steps) {
    // An object that did not take the record would go in as an empty clip, so it counts as refused.
    const HRESULT written = record.WriteToObject();
    IUnknown* target = place.collage != nullptr ? place.collage : &context.engine;
    if (const auto collage = Query<IKelvoVideoCollage>(target)) {
        return ReportIfRefused(context, place, steps, record.Info(),
                               Failed(written) ? written : collage->AddClip(place.track, record.Object()));
    }
    const auto movie = Query<IKelvoMovieEdit3>(target);
    if (!movie) {
        return STG_E_INVALIDPARAMETER;
    }
    return ReportIfRefused(
        context, place, steps, record.Info(),
        Failed(written) ? written : movie->InsertClip(place.track, place.position, record.Object()));
}

}  // namespace

HRESULT InsertEngineClip(BuildContext& context, CEngineClipInfo& record, const ClipPlace& place,
                         const InsertSteps& steps) {
    ENGINE_CLIP_INFO& info = record.Info();
    // Every builder begins a record with the times that the project stores. A source of a collage is placed by
    // the index that the file stores, and no layout has a negative one.
    const Time storedStart = info.cnsTLBegin;
    if (place.track < 0 || (steps.testTime && !IsClipTimeValid(info))) {
        return LeaveOut(context, place, steps, info, storedStart);
    }
    if (steps.snap) {
        SnapClipTimes(context, info);
    }
    if (steps.correct && !steps.correct(info)) {
        return LeaveOut(context, place, steps, info, storedStart);
    }
    const InterfacePtr<ColorGradingClip> grading = AttachColorGradingObject(context.media.modules, info);
    ApplyClipSpeed(context, record);
    return WriteAndInsert(context, record, place, steps);
}

void ReportClipNotBuilt(BuildContext& context, std::uint32_t storedTrack, Time start) {
    ReportRejected(context, {.dwReason = RejectedClip_NotBuilt,
                             .dwTimeline = static_cast<std::uint32_t>(context.currentTimeline),
                             .dwTrack = storedTrack,
                             .cnsStart = start});
}

HRESULT UpdateEngineClip(BuildContext& context, CEngineClipInfo& record, const ClipPlace& place) {
    const InterfacePtr<ColorGradingClip> grading =
        AttachColorGradingObject(context.media.modules, record.Info());
    const HRESULT written = record.WriteToObject();
    return Failed(written) ? written : context.engine.SetClipInfo(place.track, place.position, record.Object());
}

}  // namespace orvi
