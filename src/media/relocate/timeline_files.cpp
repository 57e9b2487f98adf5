/*
 * Runs three passes over the files that the project's timelines refer to: relocating them,
 * relocating them with a check after loading, and validating them in place. Each pass goes
 * timeline by timeline and hands the clips, track by track, to per-clip functions. The render
 * cache, where it is checked, comes before the clips, and the 3D template after them. The
 * validating pass skips both and ends with one number for the host.
 */
#include "media/relocate/timeline_files.h"

#include <utility>

#include "media/relink/file_reference.h"
#include "media/relocate/clip_files.h"
#include "media/scripts/module_data.h"
#include "media/scripts/theme_media.h"
#include "orvi/engine/edit_engine.h"
#include "platform/file_system.h"

namespace orvi {
namespace {

using GetCachePath = HRESULT (IKelvoEditEngine::*)(char16_t*, std::uint32_t*, std::int32_t);

constexpr std::uint32_t kMaxCachePathLength = 32'767;

/// Walks each track from its last clip to its first, until `treat` gives false.
template <class Treat>
void ForEachClip(ORVI_TIMELINE_EX& timeline, Treat treat) {
    // A false from `treat` ends only the current track; the walk goes on with the last clip of the
    // next one.
    for (Track& track : timeline.m_tracks) {
        std::vector<Clip>& clips = CommonPart(track).m_clips;
        auto clip = clips.rbegin();
        while (clip != clips.rend() && treat(*clip)) {
            ++clip;
        }
    }
}

// Asks twice through the same method: first without a buffer for the length, then for the text
// itself.
CacheFile ReadCacheFile(IKelvoEditEngine& engine, GetCachePath getPath) {
    std::uint32_t length = 0;
    (engine.*getPath)(nullptr, &length, kCurrentTimeline);
    // A length of 0 or above the limit gives a default CacheFile, so no buffer is sized by an
    // unchecked number.
    if (length == 0 || length > kMaxCachePathLength) {
        return {};
    }
    CacheFile file{.m_nLength = static_cast<std::int32_t>(length)};
    // One unit more than reported leaves room for a terminator: a length of 40 makes a buffer of
    // 41.
    Text path(length + 1, u'\0');
    (engine.*getPath)(path.data(), &length, kCurrentTimeline);
    file.m_szPath = UpToNul<char16_t>(path);
    return file;
}

void CheckTimelineCacheFiles(ORVI_TIMELINE_EX& timeline, IKelvoEditEngine* engine) {
    const std::optional<Text>& video = timeline.m_videoCache.m_szPath;
    const std::optional<Text>& audio = timeline.m_audioCache.m_szPath;
    // Both paths must be set and at least one file gone before the engine rebuilds. With the video
    // file present and the audio file missing, both paths are read again.
    if (engine == nullptr || !video || !audio || (PathExists(*video) && PathExists(*audio))) {
        return;
    }
    engine->RebuildCacheFiles();
    timeline.m_videoCache = ReadCacheFile(*engine, &IKelvoEditEngine::GetVideoCacheFilePath);
    timeline.m_audioCache = ReadCacheFile(*engine, &IKelvoEditEngine::GetAudioCacheFilePath);
}

// The description lies beside the file's old place, so it is looked for before the path changes.
template <class Path>
void RelocateSceneFile(MediaContext& context, Path& path) {
    const Text relocated = RelocateFileReference(context, path);
    RelocateCompanionDescFile(context, path);
    path = relocated;
}

// The engine holds one 3D template for each timeline, and one background file for it.
void Relocate3DTemplateFiles(MediaContext& context, ORVI_TIMELINE_EX& timeline) {
    // The scene is asked for only when there is a template. Without a scene the clip's own paths
    // stay as they are too.
    Scene3D* scene = timeline.m_3dTemplateClips.empty() ? nullptr : context.modules.Ensure3DScene();
    if (scene == nullptr) {
        return;
    }
    ORVI_3DTEMPLATE_CLIP& clip = timeline.m_3dTemplateClips.front();
    const auto listFiles = [&](ListedFile* files, std::int32_t* count) {
        return scene->GetFileList(clip.m_szFileName.c_str(), files, count);
    };
    // The module lists files by the clip's present name, so this comes before that name changes.
    // The returned paths are not stored.
    for (const ListedFile& file : ReadModuleFileList(listFiles)) {
        RelocateFileReference(context, ReadField(file.szPath));
    }
    RelinkThemeScriptMedia(context, clip.m_szFileName);

    RelocateSceneFile(context, clip.m_szFileName);
    RelocateSceneFile(context, clip.m_szPreRenderFileName);
    RelocateSceneFile(context, clip.m_szPreRenderMaskFileName);
    if (!clip.m_backgroundFiles.empty()) {
        FieldText& background = clip.m_backgroundFiles.front().m_szName;
        background = RelocateFileReference(context, background);
    }
}

void ResolveTimelinePaths(MediaContext& context, ORVI_TIMELINE_EX& timeline, IKelvoEditEngine* engine) {
    // For a package the cache files are neither checked nor rebuilt here.
    if (!context.IsPacked()) {
        CheckTimelineCacheFiles(timeline, engine);
    }
    ForEachClip(timeline, [&](Clip& clip) { return RelocateFiles(context, clip); });
    Relocate3DTemplateFiles(context, timeline);
}

void FixUpTimelineAfterLoad(MediaContext& context, ORVI_TIMELINE_EX& timeline, IKelvoEditEngine* engine) {
    CheckTimelineCacheFiles(timeline, engine);
    ForEachClip(timeline, [&](Clip& clip) {
        const bool fixed = RelocateAndValidate(context, clip);
        // A clip that fails ends its track: the host gets no call for it, and the clips before it
        // in the track are not treated.
        if (fixed) {
            context.host.CallHost(HostCallback_ClipFixUp);
        }
        return fixed;
    });
    Relocate3DTemplateFiles(context, timeline);
}

/// True when the timeline has a stereoscopic clip.
bool ValidateTimeline(MediaContext& context, ORVI_TIMELINE_EX& timeline) {
    bool stereoscopic = false;
    ForEachClip(timeline, [&](Clip& clip) {
        // `|=` evaluates its right side even when the flag is already set, so every clip is
        // validated.
        stereoscopic |= ValidateAfterLoad(context, clip);
        return true;
    });
    for (const ORVI_3DTEMPLATE_CLIP& clip : timeline.m_3dTemplateClips) {
        stereoscopic |= clip.m_dwSrcStereoType != 0;
    }
    return stereoscopic;
}

}  // namespace

void RelocateTimelineFiles(MediaContext& context, IKelvoEditEngine* engine) {
    for (ORVI_TIMELINE_EX& timeline : context.state.project.m_title.m_timelines) {
        ResolveTimelinePaths(context, timeline, engine);
    }
}

void FixUpTimelinesAfterLoad(MediaContext& context, IKelvoEditEngine* engine) {
    for (ORVI_TIMELINE_EX& timeline : context.state.project.m_title.m_timelines) {
        FixUpTimelineAfterLoad(context, timeline, engine);
    }
}

void ValidateAllTimelines(MediaContext& context) {
    bool stereoscopic = false;
    for (ORVI_TIMELINE_EX& timeline : context.state.project.m_title.m_timelines) {
        stereoscopic |= ValidateTimeline(context, timeline);
    }
    // One number stands for the whole title: 1 if a single timeline is stereoscopic. It is sent
    // even when there are no timelines.
    context.host.SendNumber(HostCallback_TrackFixDone, stereoscopic ? 1 : 0);
}

}  // namespace orvi
