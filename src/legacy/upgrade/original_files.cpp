#include "legacy/upgrade/original_files.h"

#include <algorithm>

#include "base/number_text.h"
#include "legacy/build/picture_keys.h"
#include "media/enhance_mode.h"
#include "media/image/clean_copy.h"
#include "media/image/reduced_copy.h"
#include "media/library_sources.h"
#include "media/relink/base_folder.h"
#include "media/relink/file_reference.h"
#include "platform/path.h"
#include "project/media_path.h"

namespace orvi {
namespace {

using Params = std::vector<ORVI_PARAM>;

/// The names under which a kind of clip stores the corrections of a still image.
struct CorrectionParams {
    TextView strength;
    TextView enhanceFlag;
    TextView autoFixFlag;
    TextView focusLevel;
};

constexpr CorrectionParams kVideoCorrections{u"VIDEO_PRISMWARDEN_STRENGTH", u"VIDEO_PRISMWARDEN_FLAG",
                                             u"VIDEO_USER_DATA_AUTOFIX_FLAG",
                                             u"VIDEO_USER_DATA_ZEPHI_REFOCUS_LEVEL"};
constexpr CorrectionParams kPiPCorrections{u"PINP_PRISMWARDEN_STRENGTH", u"PINP_PRISMWARDEN_MODE",
                                           u"PINP_USER_DATA_AUTOFIX_FLAG", u"PINP_USER_DATA_REFOCUS_LEVEL"};

constexpr TextView kPiPOriginalFileParam = u"PINP_USER_DATA_ORI_FILENAME";
constexpr TextView kPiPObjectTypeParam = u"PINP_USER_DATA_OBJECT_TYPE";
constexpr TextView kPiPResizeParam = u"PINP_USER_DATA_IMAGE_RESIZE";

/// The medium of such an object is not shown in the host's library.
constexpr std::int32_t kHiddenMediumObjectType = 4096;

/// Of several parameters of one name the last one counts.
ORVI_PARAM* FindLastParam(Params& params, TextView name) {
    const auto found = std::find_if(params.rbegin(), params.rend(),
                                    [&](const ORVI_PARAM& param) { return param.m_szName == name; });
    return found != params.rend() ? &*found : nullptr;
}

/// Empty when there is no such parameter.
TextView ValueOf(Params& params, TextView name) {
    const ORVI_PARAM* param = FindLastParam(params, name);
    return param != nullptr ? TextView(param->m_szValue) : TextView();
}

ImageCorrections ReadCorrections(Params& params, const CorrectionParams& names) {
    return {.enhanceMode = EnhanceModeFromFlag(ParseUInt(ValueOf(params, names.enhanceFlag))),
            .strength = ParseFloat(ValueOf(params, names.strength)),
            .autoFixFlag = ParseUInt(ValueOf(params, names.autoFixFlag)),
            .focusLevel = ParseUInt(ValueOf(params, names.focusLevel))};
}

/// A package gets no copies: they are made where it is unpacked.
bool TakesPreparedCopy(const MediaContext& context, const ORVI_MEDIA_SOURCE& source) {
    return !context.IsPacked() && source.Is(MediaKind_Image) && !context.NamesNoFile(source.m_szPath);
}

/// The file that a picture in picture plays from now on.
Text PreparePiPImage(MediaContext& context, Params& params, TextView image, Text newPath) {
    ImageCorrections corrections = ReadCorrections(params, kPiPCorrections);
    if (static_cast<std::int32_t>(corrections.focusLevel) < 0) {
        corrections.focusLevel = 0;
    }
    if (corrections.Any()) {
        return MakeCleanCopy(context, image, corrections).value_or(std::move(newPath));
    }
    // Without a base folder the copy has no place, and the host must not take the image itself for a copy.
    const bool hasPlace = !IsRelativePath(newPath) && PathKey(newPath) != PathKey(image);
    if (hasPlace && ValueOf(params, kPiPResizeParam) == BoolText(true)) {
        ProvideReducedCopy(context, image, newPath);
    }
    return newPath;
}

/// The clip of a medium that names no file keeps the original file that it stores, as nothing was made from it.
void SetOriginalFile(const MediaContext& context, Params& params, TextView name,
                     const ORVI_MEDIA_SOURCE& source, Text newPath) {
    ORVI_PARAM* original = FindLastParam(params, name);
    if (original != nullptr && !context.NamesNoFile(source.m_szPath)) {
        original->m_szValue = std::move(newPath);
    }
}

}  // namespace

Text NewPathOf(MediaContext& context, HostCallbackCode code, TextView path) {
    if (context.NamesNoFile(path)) {
        return {};
    }
    return context.IsPacked() ? RelinkMedium(context.relinker, code, path).value_or(Text())
                              : InBaseFolder(context, path);
}

void UpgradeVideoClip(MediaContext& context, ORVI_CLIP& clip) {
    const ORVI_MEDIA_SOURCE* source = context.sources.FindMediaSource(clip.m_nIdRef);
    if (source == nullptr) {
        return;
    }
    Text newPath = NewPathOf(context, HostCallback_RelinkFile, source->m_szPath);
    if (clip.m_extraData.empty()) {
        return;
    }

    Params& params = clip.m_extraData.front().m_params;
    if (TakesPreparedCopy(context, *source)) {
        newPath = MakeCleanCopy(context, source->m_szPath, ReadCorrections(params, kVideoCorrections))
                      .value_or(newPath);
    }
    SetOriginalFile(context, params, kOriginalFileParam, *source, std::move(newPath));
}

void UpgradePiPClip(MediaContext& context, ORVI_CLIP& clip) {
    const ORVI_MEDIA_SOURCE* source = context.sources.FindMediaSource(clip.m_nIdRef);
    if (source == nullptr) {
        return;
    }
    Text newPath = NewPathOf(context, HostCallback_RelinkFile, source->m_szPath);
    if (clip.m_extraData.empty()) {
        return;
    }

    Params& params = clip.m_extraData.front().m_params;
    if (ParseInt(ValueOf(params, kPiPObjectTypeParam)) == kHiddenMediumObjectType) {
        SetMediaFlagById(context, clip.m_nIdRef, false);
    }
    if (TakesPreparedCopy(context, *source)) {
        newPath = PreparePiPImage(context, params, source->m_szPath, std::move(newPath));
    }
    SetOriginalFile(context, params, kPiPOriginalFileParam, *source, std::move(newPath));
}

}  // namespace orvi
