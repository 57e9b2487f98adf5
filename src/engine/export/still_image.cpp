/*
 * Settles which file a photo's record plays. The corrected image is tried first, and a frame of
 * the reference video is only the fallback when the record's file does not exist.
 */
#include "engine/export/still_image.h"

#include <optional>

#include "engine/media_fill.h"
#include "media/image/clean_copy.h"
#include "media/image/reference_frame.h"
#include "platform/file_system.h"

namespace orvi {

void PrepareStillImage(BuildContext& context, const ORVI_CLIP_Video& clip, CEngineClipInfo& record,
                       VideoUserData& userData) {
    // Has to come first, because the test below looks at the file name that the record has
    // afterwards.
    PlayPreparedImage(record, CorrectedImage(context.media, record.Info(), userData));

    VideoClipPart& video = record.Info().video;
    const Text& reference = clip.m_szRefVideoPath;
    if (context.currentTimeline == 0 || reference.empty() || !PathExists(reference) ||
        PathExists(ViewOf(video.pwszFileName))) {
        return;
    }
    // Written even when no frame can be saved; the record then keeps its file name.
    WriteField(userData.szOriginalFileName, reference);
    if (const std::optional<Text> frame = SaveReferenceFrame(context.media, reference, userData)) {
        video.pwszFileName = record.Arena().CopyText(*frame);
    }
}

}  // namespace orvi
