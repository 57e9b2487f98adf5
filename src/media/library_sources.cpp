/*
 * Copies the library's file objects into records at the end of the source table. Each `SourceOf`
 * overload decides how the stored path of its class is resolved and leaves the common fields to
 * `NewSource`; `AddSources` picks the overload by object type. Nothing is cleared here, so a
 * second call appends the same media again. Afterwards the enabled flag exists in both the library
 * and the table, and `SetMediaFlagById` keeps the two in step.
 */
#include "media/library_sources.h"

#include <utility>

#include "platform/path.h"
#include "project/media_path.h"

namespace orvi {
namespace {

/// A packed project stores its paths relative to the base folder; a path that names no file stays so.
Text StoredPath(const MediaContext& context, TextView path) {
    // With the base folder `D:\p\`, a packed `clips\a.mp4` becomes `D:\p\clips\a.mp4`.
    return context.IsPacked() && !context.NamesNoFile(path) ? ConcatPath(context.folders.base, path)
                                                            : Text(path);
}

ORVI_MEDIA_SOURCE NewSource(const CORVIMediaFileObject& object, MediaKind kind, TextView path) {
    ORVI_MEDIA_SOURCE source;
    source.m_dwId = object.m_nId;
    source.m_bAsk = object.m_bEnabled;
    source.m_szPath = path;
    source.m_szDisplayName = object.m_szName;
    source.m_szPackSubFolder = object.m_szPackSubFolder;
    source.m_subFolderNames = object.m_subFolderNames;
    source.m_types = {kind, object.m_dwMediaSubType, object.m_dwVideoSubType, object.m_dwAudioSubType};
    // An audio record keeps the default mode of 1.
    if (kind != MediaKind_Audio) {
        source.m_dwStereoMode = static_cast<std::uint32_t>(object.m_nStereoMode);
    }
    return source;
}

ORVI_MEDIA_SOURCE SourceOf(const MediaContext& context, const CORVIVideoObject& video) {
    ORVI_MEDIA_SOURCE source = NewSource(video, MediaKind_Video, StoredPath(context, video.m_szPath));
    // The suffix is read from the stored path. A multi-program file gets a display name made from
    // its path in place of the stored one, and its stream number stays 0, as it does for a path
    // without a number.
    if (IsMultiProgramFile(video.m_szPath)) {
        source.m_szDisplayName = MakeMediaDisplayName(video.m_szPath);
    } else {
        source.m_dwStreamNumber =
            static_cast<std::uint32_t>(SplitProgramSuffix(video.m_szPath).number.value_or(0));
    }
    for (const ORVI_LIBRARY_SCENE& scene : video.m_scenes) {
        source.m_scenes.push_back(
            {.cnsStart = scene.m_cnsStart, .cnsStop = scene.m_cnsStop, .bPreCut = scene.m_bPreCut});
        WriteField(source.m_scenes.back().szName, scene.m_szName);
    }
    return source;
}

ORVI_MEDIA_SOURCE SourceOf(const MediaContext& context, const CORVIImageObject& image) {
    const Text& path = image.m_szPath;
    // A fake-image path is not relative to the base folder, so it stays as stored even in a packed
    // project.
    return NewSource(image, MediaKind_Image, HasFakeImagePrefix(path) ? path : StoredPath(context, path));
}

ORVI_MEDIA_SOURCE SourceOf(const MediaContext& context, const CORVIAudioObject& audio) {
    const Text& path = audio.m_szPath;
    // The media check compares the whole path with `kAudioDummy`, so a base folder in front would
    // keep it from recognising the placeholder.
    return NewSource(audio, MediaKind_Audio, path == kAudioDummy ? path : StoredPath(context, path));
}

template <class Object>
void AddSources(MediaContext& context, const ORVI_LIBRARY_SLOT<Object>& slot) {
    for (const Object& object : slot) {
        context.sources.Append(SourceOf(context, object));
    }
}

}  // namespace

void BuildMediaSources(MediaContext& context) {
    BuildMediaSourcesForConversion(context);
    for (const CORVISubFolderObject& subFolder : context.Library().m_subFolders) {
        context.sources.AddExtraMedia(subFolder.m_szName);
    }
}

void BuildMediaSourcesForConversion(MediaContext& context) {
    // Videos, images, audios: this order becomes the order of the table, and with it the order of
    // records that share an ID.
    AddSources(context, context.Library().m_videos);
    AddImageSources(context);
    AddSources(context, context.Library().m_audios);
}

void AddImageSources(MediaContext& context) {
    AddSources(context, context.Library().m_images);
}

void SetMediaFlagById(MediaContext& context, std::uint32_t id, bool enabled) {
    // Of several records with this ID only the last one changes. The library is updated even when
    // the table has no such record.
    if (ORVI_MEDIA_SOURCE* source = context.sources.FindLastMediaSource(id)) {
        source->m_bAsk = enabled;
    }
    context.Library().SetMediaFlagById(id, enabled);
}

}  // namespace orvi
