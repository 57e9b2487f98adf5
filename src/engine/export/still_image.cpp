#include "engine/export/still_image.h"

#include <optional>

#include "engine/media_fill.h"
#include "media/image/clean_copy.h"
#include "media/image/reference_frame.h"
#include "media/image/stereo_copy.h"
#include "platform/file_system.h"

namespace orvi {
namespace {

/// The file that has the clip's corrections in it; empty when the clip asks for none.
Text CorrectedImage(MediaContext& media, const ENGINE_CLIP_INFO& info, const VideoUserData& userData) {
    const ImageCorrections corrections = ImageCorrectionsOf(info);
    const std::span<const DepthKey> depthKeys = SpanOf(info.video.pVq3dKeys, info.video.dwVq3dKeyCount);
    if (!corrections.Any() && userData.bApplyStretch == 0 && depthKeys.empty()) {
        return {};
    }

    // A saved clip names its own file as the medium, and the copy that it played as the original.
    const Text file(ViewOf(info.video.pwszFileName));
    const TextView earlierCopy = ReadField(userData.szOriginalFileName);
    if ((earlierCopy != file && PathExists(earlierCopy)) || !IsFolder(media.modules.SlideShowPath())) {
        return Text(earlierCopy);
    }

    const Text copy = MakeCleanCopy(media, file, corrections).value_or(file);
    return depthKeys.empty() ? copy : ConvertTo3DMpo(media, copy, depthKeys.front().nSceneDepth).value_or(copy);
}

}  // namespace

void PrepareStillImage(BuildContext& context, const ORVI_CLIP_Video& clip, CEngineClipInfo& record,
                       VideoUserData& userData) {
    PlayPreparedImage(record, CorrectedImage(context.media, record.Info(), userData));

    VideoClipPart& video = record.Info().video;
    const Text& reference = clip.m_szRefVideoPath;
    if (context.currentTimeline == 0 || reference.empty() || !PathExists(reference) ||
        PathExists(ViewOf(video.pwszFileName))) {
        return;
    }
    WriteField(userData.szOriginalFileName, reference);
    if (const std::optional<Text> frame = SaveReferenceFrame(context.media, reference, userData)) {
        video.pwszFileName = record.Arena().CopyText(*frame);
    }
}

}  // namespace orvi
