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

/// The one step by which the host learns of a clip that did not reach the engine.
void ReportRejected(BuildContext& context, RejectedClipReason reason, std::uint32_t track, Time start) {
    context.media.host.ReportRejectedClip({.dwReason = reason,
                                           .dwTimeline = static_cast<std::uint32_t>(context.currentTimeline),
                                           .dwTrack = track,
                                           .cnsStart = start});
}

HRESULT ReportIfRefused(BuildContext& context, const ClipPlace& place, const ENGINE_CLIP_INFO& info,
                        HRESULT result) {
    if (Failed(result)) {
        ReportRejected(context,
                       place.collage != nullptr ? RejectedClip_SourceRefused : RejectedClip_EngineRefused,
                       static_cast<std::uint32_t>(place.track), info.cnsTLBegin);
    }
    return result;
}

HRESULT WriteAndInsert(BuildContext& context, CEngineClipInfo& record, const ClipPlace& place) {
    // An object that did not take the record would go in as an empty clip, so it counts as refused.
    const HRESULT written = record.WriteToObject();
    IUnknown* target = place.collage != nullptr ? place.collage : &context.engine;
    if (const auto collage = Query<IKelvoVideoCollage>(target)) {
        return ReportIfRefused(context, place, record.Info(),
                               Failed(written) ? written : collage->AddClip(place.track, record.Object()));
    }
    const auto movie = Query<IKelvoMovieEdit3>(target);
    if (!movie) {
        return STG_E_INVALIDPARAMETER;
    }
    return ReportIfRefused(
        context, place, record.Info(),
        Failed(written) ? written : movie->InsertClip(place.track, place.position, record.Object()));
}

}  // namespace

HRESULT InsertEngineClip(BuildContext& context, CEngineClipInfo& record, const ClipPlace& place,
                         const InsertSteps& steps) {
    ENGINE_CLIP_INFO& info = record.Info();
    if (place.track < 0 && place.collage != nullptr) {
        // A source of a collage is placed by the index that the file stores, and no layout has a negative one.
        return ReportIfRefused(context, place, info, kLeftOut);
    }
    if (place.track < 0 || (steps.testTime && !IsClipTimeValid(info))) {
        return kLeftOut;
    }
    if (steps.snap) {
        SnapClipTimes(context, info);
    }
    if (steps.correct && !steps.correct(info)) {
        return kLeftOut;
    }
    const InterfacePtr<ColorGradingClip> grading = AttachColorGradingObject(context.media.modules, info);
    ApplyClipSpeed(context, record);
    return WriteAndInsert(context, record, place);
}

void ReportClipNotBuilt(BuildContext& context, std::uint32_t storedTrack, Time start) {
    ReportRejected(context, RejectedClip_NotBuilt, storedTrack, start);
}

HRESULT UpdateEngineClip(BuildContext& context, CEngineClipInfo& record, const ClipPlace& place) {
    const InterfacePtr<ColorGradingClip> grading =
        AttachColorGradingObject(context.media.modules, record.Info());
    const HRESULT written = record.WriteToObject();
    return Failed(written) ? written : context.engine.SetClipInfo(place.track, place.position, record.Object());
}

}  // namespace orvi
