/*
 * Moves or hands over the files that a video clip depends on, and validates its user data in a
 * separate step. Relocating starts from the clip's media source, then takes the reference video,
 * the picture-in-picture files and the paths in the user data. The relinker's collect folder is
 * state shared by these steps: entering it for the medium also covers what follows until it is
 * left. Last comes the stored original file name, which gets a prepared image copy or the medium's
 * new path.
 */
#include "media/relocate/video_files.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "base/number_text.h"
#include "media/enhance_mode.h"
#include "media/image/clean_copy.h"
#include "media/image/stereo_copy.h"
#include "media/library_sources.h"
#include "media/relink/base_folder.h"
#include "media/relink/file_reference.h"
#include "media/relocate/pip_files.h"
#include "platform/file_system.h"
#include "project/media_path.h"
#include "timeline/attribute_names.h"

namespace orvi {
namespace {

using Params = std::vector<ORVI_PARAM_EX>;

constexpr TextView kAutoFixKey = u"ORVI_VIDEO_USERDATA_AUTO_FIX_FLAG";
constexpr TextView kFocusLevelKey = u"ORVI_VIDEO_USERDATA_ZEPHI_FOCUS_LEV";
constexpr TextView kEnhanceModeKey = u"VIDEO_PRISMWARDEN_MODE_0";
constexpr TextView kEnhanceStrengthKey = u"VIDEO_PRISMWARDEN_STRENGTH_0";
constexpr TextView kDepthKeyCountKey = u"ORVI_VIDEO_VQ3D_KEYFRAME_COUNT";
constexpr TextView kSceneDepthKey = u"ORVI_VIDEO_VQ3D_SCENE_DEPTH";
constexpr TextView kStereoTypeKey = u"VIDEO_SRCSTEREOTYPE";

// The files that other tools have left with a clip.
constexpr TextView kSideFileKeys[] = {
    u"ORVI_VIDEO_USERDATA_SWTORI_FILE",
    u"ORVI_VIDEO_USERDATA_HISTORY_DB",
    u"ORVI_VIDEO_USERDATA_KWTPRJ_PATH",
};

/// Where a package keeps the prepared copies of its images.
constexpr TextView kMaterialCacheFolder = u"MaterialCache";

/// The medium of such a clip is not shown in the host's library.
constexpr std::int32_t kHiddenMediumUserDataType = 19;

bool NamesSideFile(const ORVI_PARAM_EX& param) {
    return std::ranges::find(kSideFileKeys, param.m_szName.view()) != std::end(kSideFileKeys);
}

const ORVI_MEDIA_SOURCE* SourceOf(MediaContext& context, const ORVI_CLIP_Video& clip) {
    return context.sources.FindMediaSource(static_cast<std::uint32_t>(clip.m_nIdRef));
}

/// For the paths that a package stores as the host has answered them.
void RelocateStoredPath(MediaContext& context, Text& path) {
    if (path.empty()) {
        return;
    }
    if (!context.IsPacked()) {
        // Outside a package the path is moved whether or not it exists. In a package a path that
        // does not exist, or for which the host returns nothing, stays as it is.
        path = UnpackedPath(context, path);
    } else if (PathExists(path)) {
        path = context.relinker.HandOver(path).value_or(path);
    }
}

/// The medium's new path; empty when the host declines it.
Text RelocateMedium(MediaContext& context, const ORVI_CLIP_Video& clip, const ORVI_MEDIA_SOURCE& source) {
    if (context.IsPacked()) {
        // Leaving first drops a folder that an earlier file may have left entered. The one entered
        // here stays open after the return, so the reference video and the picture-in-picture
        // files are collected in it too.
        context.relinker.LeaveCollectFolder();
        context.relinker.EnterCollectFolder(source.m_szPackSubFolder);
        return RelinkMedium(context.relinker, HostCallback_RelinkFile, source.m_szPath).value_or(Text());
    }
    if (clip.m_nUserDataType == kHiddenMediumUserDataType || !source.m_szPackSubFolder.empty()) {
        SetMediaFlagById(context, source.m_dwId, false);
    }
    return InBaseFolder(context, source.m_szPath, source.m_szPackSubFolder);
}

void RelocatePiP(MediaContext& context, ORVI_CLIP_Video& clip, TextView subFolder) {
    if (context.IsPacked()) {
        CollectPiPFiles(context, clip);
    } else {
        RelocatePiPFiles(context, clip, subFolder);
    }
}

// What the user data ask for in a prepared copy. Parameters that are absent keep these defaults:
// no stereo pair and a depth of 0.
struct ImageSettings {
    ImageCorrections corrections;
    bool stereo = false;
    std::int32_t depth = 0;
};

ImageSettings ReadImageSettings(const Params& params) {
    ImageSettings settings;
    for (const ORVI_PARAM_EX& param : params) {
        const TextView name = param.m_szName;
        if (name == kAutoFixKey) {
            settings.corrections.autoFixFlag = param.GetUInt();
        } else if (name == kFocusLevelKey) {
            settings.corrections.focusLevel = param.GetUInt();
        } else if (name == kEnhanceModeKey) {
            settings.corrections.enhanceMode = EnhanceModeFromFlag(param.GetUInt());
        } else if (name == kEnhanceStrengthKey) {
            settings.corrections.strength = ParseFloat(param.m_szValue);
        } else if (name == kDepthKeyCountKey) {
            // The count serves only as a switch: 3 keyframes ask for a stereo pair, 0 for none.
            settings.stereo = param.GetInt() != 0;
        } else if (name.find(kSceneDepthKey) != TextView::npos) {
            // The key may stand anywhere in the name, unlike in the tests above, so names with
            // something added before or after it count too. The last one wins.
            settings.depth = param.GetInt();
        }
    }
    return settings;
}

/// The prepared copy of an image: the one that has moved with the project, else a new one if any is asked for.
std::optional<Text> FindOrMakePreparedImage(MediaContext& context, const Params& params, TextView stored,
                                            TextView medium) {
    // A stored copy is reused only if it is found as a file under the base folder; then no image
    // is converted.
    if (Text moved = UnderBaseFolder(context, stored);
        !stored.empty() && IsFile(moved) && IsNotKwsPath(moved)) {
        return moved;
    }
    const ImageSettings settings = ReadImageSettings(params);
    std::optional<Text> prepared = MakeCleanCopy(context, medium, settings.corrections);
    if (settings.stereo) {
        // The pair is built from the clean copy if there is one, else from the medium. If the
        // conversion fails, the clean copy, or nothing, is the result.
        if (std::optional<Text> pair = ConvertTo3DMpo(context, prepared ? *prepared : medium, settings.depth)) {
            return pair;
        }
    }
    return prepared;
}

std::optional<Text> CollectPreparedImage(Relinker& relinker, TextView path) {
    // Enters and leaves the folder around the single call, so files handed over later do not end
    // up in it.
    relinker.EnterCollectFolder(kMaterialCacheFolder);
    std::optional<Text> relinked = relinker.HandOver(path);
    relinker.LeaveCollectFolder();
    return relinked;
}

}  // namespace

void RelocateVideoFiles(MediaContext& context, ORVI_CLIP_Video& clip) {
    // With nobody to decline its files, the clip keeps them.
    if (context.IsPacked() && !context.host.HasCallback()) {
        return;
    }
    const ORVI_MEDIA_SOURCE* source = SourceOf(context, clip);
    if (source == nullptr) {
        RelocatePiP(context, clip, {});
        return;
    }

    // Images are converted from this path, not from the source's own, which may be a fake image
    // path.
    const Text medium = FromFakeImagePath(context.folders.fakeImages, source->m_szPath);
    const bool isFakeImage = IsFakeImagePath(source->m_szPath);
    // A medium that names no file has nothing to move, and nothing was made from it.
    const bool hasFile = !context.NamesNoFile(source->m_szPath);
    // Stays empty for a fake image, a medium without a file and a medium that the host declines.
    Text newPath;
    if (!isFakeImage) {
        if (hasFile) {
            newPath = RelocateMedium(context, clip, *source);
        }
        RelocateStoredPath(context, clip.m_szRefVideoPath);
    }
    RelocatePiP(context, clip, source->m_szPackSubFolder);
    // Ends the medium's folder, so the side files below are handed over outside it.
    context.relinker.LeaveCollectFolder();
    if (clip.m_extraData.empty()) {
        return;
    }

    Params& params = clip.m_extraData.front().m_params;
    for (ORVI_PARAM_EX& param : params) {
        if (NamesSideFile(param)) {
            RelocateStoredPath(context, param.m_szValue);
        }
    }
    // The clip of a medium that names no file keeps the original file that it stores.
    ORVI_PARAM_EX* original = FindParam(params, kOriginalFileNameKey);
    if (original == nullptr || !hasFile) {
        return;
    }
    Text& stored = original->m_szValue;
    std::optional<Text> prepared;
    // Only images outside a package are prepared anew. In a package an existing copy is collected,
    // and only if it differs from the medium, which has been offered to the host already.
    if (!context.IsPacked() && source->Is(MediaKind_Image)) {
        prepared = FindOrMakePreparedImage(context, params, stored, medium);
    } else if (context.IsPacked() && !isFakeImage && !stored.empty() && stored != medium) {
        prepared = CollectPreparedImage(context.relinker, stored);
    }
    // Without a prepared copy the medium's new path is stored, and that may be empty: a fake image
    // in a package that gets this far ends with an empty name.
    stored = prepared.value_or(newPath);
}

void RelocateLutPath(MediaContext& context, ORVI_CLIP_Video& clip) {
    if (clip.m_attributeGroups.empty()) {
        return;
    }
    for (ORVI_ATTRIBUTE_PARAM_EX& attribute : clip.m_attributeGroups.front().m_attributes) {
        // An attribute without a value is passed over before its name is looked up. Only the first
        // group is searched.
        if (attribute.m_szValue && AttributeGuidFromName(attribute.m_szName) == kLutPathKey) {
            attribute.m_szValue = RelocateLooseFile(context, *attribute.m_szValue);
        }
    }
}

bool ValidateVideoUserData(MediaContext& context, ORVI_CLIP_Video& clip) {
    const ORVI_MEDIA_SOURCE* source = SourceOf(context, clip);
    if (source == nullptr || clip.m_extraData.empty()) {
        return false;
    }
    bool stereoscopic = false;
    for (ORVI_PARAM_EX& param : clip.m_extraData.front().m_params) {
        if (param.m_szName == kDepthKeyCountKey || param.m_szName == kStereoTypeKey) {
            // The settings were made for the file that the host has replaced.
            if (source->m_bLocated) {
                // A stored value of 1 becomes 0 here, so the test below no longer counts it.
                param.SetIntValue(0);
            }
            stereoscopic |= param.GetInt() != 0;
        } else if (NamesSideFile(param) && !param.m_szValue.empty() && !PathExists(param.m_szValue)) {
            // The parameter itself stays, with an empty path.
            param.m_szValue.clear();
        }
    }
    return stereoscopic;
}

}  // namespace orvi
