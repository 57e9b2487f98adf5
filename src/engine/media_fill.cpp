/*
 * Gives video and audio records their medium: a file with its stream or program, a colour, or a
 * prepared copy of a still image. A video record starts with `BeginVideoRecord`, as the later
 * steps that write to its user data pass over a record that has none. For images, `CorrectedImage`
 * finds or makes the file to play, and `PlayPreparedImage` then puts it in the record. File names
 * are copied to the record's arena before the record points at them.
 */
#include "engine/media_fill.h"

#include "engine/clip_record.h"
#include "engine/user_data/defaults.h"
#include "media/image/stereo_copy.h"
#include "media/media_context.h"
#include "platform/file_system.h"
#include "project/media_path.h"

namespace orvi {
namespace {

constexpr std::int32_t kUnknownAspect = -1;
constexpr std::uint32_t kVideoSubtypeWithoutAspect = 8;

constexpr std::int32_t kPanoVisionOn = 1;
constexpr std::uint32_t kPanoParamA = 100;
constexpr std::uint32_t kPanoParamB = 50;

// A path without a number counts as 0.
std::uint32_t SuffixNumber(const ProgramPath& path) {
    return static_cast<std::uint32_t>(path.number.value_or(0));
}

}  // namespace

VideoUserData& BeginVideoRecord(CEngineClipInfo& record) {
    record.Info().video.AspectRatioX = kUnknownAspect;
    record.Info().video.AspectRatioY = kUnknownAspect;
    return InitVideoUserData(record, EngineUserDataType::Video);
}

// Both fields must be unknown; a record with only one of them at -1 counts as known.
bool IsAspectUnknown(const VideoClipPart& video) {
    return video.AspectRatioX == kUnknownAspect && video.AspectRatioY == kUnknownAspect;
}

// A null `color` also overrides `name`: the alias becomes that of black, and the original file
// name is emptied.
void SetColorClip(CEngineClipInfo& record, const CORVIColorObject* color, TextView name) {
    ENGINE_CLIP_INFO& info = record.Info();
    info.video.pwszFileName = nullptr;
    info.video.dwColor = color != nullptr ? color->m_dwColor : 0;
    if (auto* userData = UserDataOf<VideoUserData>(info)) {
        userData->dwType = EngineUserDataType::Color;
        WriteField(userData->szAlias, color != nullptr ? name : kBlackColorName);
        WriteField(userData->szOriginalFileName, color != nullptr ? TextView(color->m_szName) : TextView());
    }
}

void SetVideoFile(CEngineClipInfo& record, TextView path, std::uint32_t stream) {
    VideoClipPart& video = record.Info().video;
    const ProgramPath split = SplitProgramSuffix(path);
    video.pwszFileName = record.Arena().CopyText(CutText(split.file));
    // Reset first, so that a program from an earlier file does not stay behind when this path
    // names none.
    video.dwVRClipIndex = kNoProgram;
    // `stream` counts only for a file without programs. For a multi-program file the record's
    // stream index stays as it was, whether or not the suffix has a number.
    if (!IsMultiProgramFile(path)) {
        video.dwStreamIndex = stream;
    } else if (split.number) {
        video.dwVRClipIndex = SuffixNumber(split);
    }
}

// A suffix of 3 becomes stream 3 for a plain file, and is returned as 3 for a multi-program one,
// whose stream index is left alone. No value means that the file is not multi-program; a missing
// number there still returns 0.
std::optional<std::uint32_t> SetAudioFile(CEngineClipInfo& record, TextView path) {
    AudioClipPart& audio = record.Info().audio;
    const ProgramPath split = SplitProgramSuffix(path);
    audio.pwszFileName = record.Arena().CopyText(split.file);
    if (IsMultiProgramFile(path)) {
        return SuffixNumber(split);
    }
    audio.dwStreamIndex = SuffixNumber(split);
    return std::nullopt;
}

void RememberOriginalFile(ENGINE_CLIP_INFO& info) {
    if (auto* userData = UserDataOf<VideoUserData>(info)) {
        WriteField(userData->szOriginalFileName, ViewOf(info.video.pwszFileName));
    }
}

EngineStretchMode ChooseStretchMode(TextView text, std::uint32_t mediaKind) {
    return StretchModeFromText(text).value_or(
        mediaKind == MediaKind_Image ? EngineStretchMode::PreserveAspectRatio : EngineStretchMode::Stretch);
}

void SetPanoVisionMode(VideoClipPart& video, std::int32_t mode) {
    // Any other mode leaves the three fields as they are; it does not reset them.
    if (mode == kPanoVisionOn) {
        video.dwPanoVisionMode = kPanoVisionOn;
        video.dwPanoParamA = kPanoParamA;
        video.dwPanoParamB = kPanoParamB;
    }
}

void SetAspectFromSource(VideoClipPart& video, const ORVI_MEDIA_SOURCE& source) {
    // For any other source the record keeps its aspect ratio, which is still unknown after
    // `BeginVideoRecord`.
    if (source.m_types.dwKind == MediaKind_Video &&
        source.m_types.dwVideoSubtype == kVideoSubtypeWithoutAspect) {
        video.AspectRatioX = static_cast<std::int32_t>(source.m_aspect.x);
        video.AspectRatioY = static_cast<std::int32_t>(source.m_aspect.y);
    }
}

ImageCorrections ImageCorrectionsOf(const ENGINE_CLIP_INFO& info) {
    ImageCorrections corrections;
    // Only the first key counts, since a still image gets one correction for its whole length.
    // Without keys the defaults stay.
    if (const auto keys = SpanOf(info.video.pPrismwardenKeys, info.video.dwPrismwardenKeyCount);
        !keys.empty()) {
        corrections.enhanceMode = static_cast<std::uint32_t>(keys.front().nMode);
        corrections.strength = keys.front().fStrength;
    }
    if (const auto* userData = UserDataOf<VideoUserData>(info)) {
        corrections.autoFixFlag = userData->dwAutoFixFlag;
        corrections.focusLevel = userData->dwZephiFocusLevel;
    }
    return corrections;
}

Text CorrectedImage(MediaContext& media, const ENGINE_CLIP_INFO& info, const VideoUserData& userData) {
    const ImageCorrections corrections = ImageCorrectionsOf(info);
    const std::span<const DepthKey> depthKeys = SpanOf(info.video.pVq3dKeys, info.video.dwVq3dKeyCount);
    // Each of the three is reason enough for a prepared file: a correction, the stretch flag or a
    // depth key.
    if (!corrections.Any() && userData.bApplyStretch == 0 && depthKeys.empty()) {
        return {};
    }

    // A saved clip names its own file as the medium, and the copy that it played as the original.
    const Text file(ViewOf(info.video.pwszFileName));
    const TextView earlierCopy = ReadField(userData.szOriginalFileName);
    // An earlier copy is used again if it is another file than the clip's own and still exists.
    // Without the slide show folder no copy is made, and the earlier name is returned even if its
    // file is gone.
    if ((earlierCopy != file && PathExists(earlierCopy)) || !IsFolder(media.modules.SlideShowPath())) {
        return Text(earlierCopy);
    }

    // Each step falls back on its input: if the clean copy fails, the 3D conversion starts from
    // the file itself, and if the conversion fails, the flat copy is returned.
    const Text copy = MakeCleanCopy(media, file, corrections).value_or(file);
    return depthKeys.empty() ? copy : ConvertTo3DMpo(media, copy, depthKeys.front().nSceneDepth).value_or(copy);
}

void PlayPreparedImage(CEngineClipInfo& record, TextView prepared) {
    ENGINE_CLIP_INFO& info = record.Info();
    // Copied first, since `prepared` may be the very field that gets the original.
    const char16_t* preparedFile = PathExists(prepared) ? record.Arena().CopyText(prepared) : nullptr;
    // Has to run before the file name is replaced, or the prepared copy would be remembered as the
    // original.
    RememberOriginalFile(info);
    if (preparedFile != nullptr) {
        info.video.pwszFileName = preparedFile;
    } else if (auto* userData = UserDataOf<VideoUserData>(info)) {
        // `ImageCorrectionsOf` reads this flag, so a later look at the record no longer finds the
        // fix in it.
        userData->dwAutoFixFlag = 0;
    }
}

}  // namespace orvi
