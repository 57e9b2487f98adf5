/*
 * Finds the library object for the medium that a picture or sound clip plays, and adds one when
 * there is none. ResolveLibraryMedia chooses the picture or the sound branch by clip type; both
 * search first and ask for the media types only when that finds nothing. Videos are searched by
 * path, program and stream, colours by value and name, images by the path that ToFakeImagePath
 * gives. The result is the object's id, or kNoLibraryObject when the medium is of a kind that the
 * branch does not store.
 */
#include "engine/import/library_media.h"

#include <utility>

#include "engine/clip_record.h"
#include "engine/engine_clip_info.h"
#include "engine/media_probe.h"
#include "engine/user_data/defaults.h"
#include "media/search/search_index.h"
#include "platform/file_system.h"
#include "platform/path.h"
#include "project/media_path.h"

namespace orvi {
namespace {

/// The audio subtype of a file without sound.
constexpr std::uint32_t kNoAudio = 1;

std::int32_t IdOf(const CORVIMediaObject& object) {
    return static_cast<std::int32_t>(object.m_nId);
}

std::int32_t StereoModeFromSrcStereoType(std::uint32_t type) {
    constexpr std::uint32_t kLastStereoType = 8;
    // Types 0 to 8 become modes 1 to 9; a larger type falls back to 1, the mode of type 0.
    return type <= kLastStereoType ? static_cast<std::int32_t>(type) + 1 : 1;
}

// Takes the next id but does not add the object, so the caller can still change its path and name
// first.
template <class Object>
Object NewFileObject(MediaLibrary& library, TextView path, const MediaTypes& types) {
    Object object;
    object.m_nId = library.NextMediaObjectId();
    object.m_szPath = path;
    object.m_szName = FileNameOf(path);
    object.m_dwMediaType = types.dwKind;
    object.m_dwMediaSubType = types.dwMediaSubtype;
    object.m_dwVideoSubType = types.dwVideoSubtype;
    object.m_dwAudioSubType = types.dwAudioSubtype;
    return object;
}

// Searches by the object's path, so the final path has to be set before. A file that the index
// does not have gets an empty folder.
void SetPackSubFolder(CORVIMediaFileObject& object) {
    object.m_szPackSubFolder = FindIndexedMedia(object.m_szPath).value_or(Text());
}

CORVIVideoObject NewVideoObject(MediaLibrary& library, TextView path, std::int32_t program,
                                const MediaTypes& types) {
    auto video = NewFileObject<CORVIVideoObject>(library, path, types);
    // Each program of such a file is an object of its own, told apart by the suffix on its path,
    // and the name is made again from that longer path.
    if (IsMultiProgramFile(path)) {
        video.m_szPath = AppendStreamSuffix(path, program);
        video.m_szName = MakeMediaDisplayName(video.m_szPath);
    }
    return video;
}

/// A clip that plays a prepared copy is stored with the file that the copy was made from. A colour clip keeps
/// the name of its colour there instead.
TextView StoredFileOf(const ENGINE_CLIP_INFO& info) {
    const TextView played = ViewOf(info.video.pwszFileName);
    const auto* userData = UserDataOf<VideoUserData>(info);
    if (userData == nullptr || userData->cnsUserContentPos != kUnset || IsColorRecord(info)) {
        return played;
    }
    const TextView original = ReadField(userData->szOriginalFileName);
    // The original must still exist on disk; otherwise the clip stays with the file it plays and
    // is not stored with a path that leads nowhere. The result is a view, so the record must
    // outlive it.
    return !original.empty() && original != played && PathExists(original) ? original : played;
}

const CORVIMediaObject* FindPicture(MediaContext& context, const ENGINE_CLIP_INFO& info, TextView path) {
    const MediaLibrary& library = context.Library();
    const VideoClipPart& video = info.video;
    // The kind of the medium has not been asked for yet, so the candidates are tried in turn:
    // video, colour, then image. An empty path skips the video search.
    if (!path.empty()) {
        if (const auto* found = library.FindEnabledVideo(path, static_cast<std::int32_t>(video.dwVRClipIndex),
                                                         static_cast<std::int32_t>(video.dwStreamIndex))) {
            return found;
        }
    }
    if (IsColorRecord(info)) {
        return library.FindNamedColor(video.dwColor, ColorNameOf(info));
    }
    return library.FindEnabledImageNoCase(ToFakeImagePath(context.folders.fakeImages, path));
}

std::int32_t AddPicture(MediaContext& context, const ENGINE_CLIP_INFO& info, TextView path) {
    MediaLibrary& library = context.Library();
    const VideoClipPart& video = info.video;
    const auto add = [&video](auto& slot, auto object) {
        object.m_nStereoMode = StereoModeFromSrcStereoType(video.dwSrcStereoType);
        SetPackSubFolder(object);
        return IdOf(slot.Add(std::move(object)));
    };

    const MediaTypes types = GetClipMediaInfo(context.modules, info);
    switch (types.dwKind) {
        case MediaKind_Video:
            return add(library.m_videos,
                       NewVideoObject(library, path, static_cast<std::int32_t>(video.dwVRClipIndex), types));
        case MediaKind_Image: {
            auto image = NewFileObject<CORVIImageObject>(library, path, types);
            // Must be the path that FindPicture searches for, or the next clip with this image
            // would add a second object. It is set before the add helper looks up the pack folder
            // by it.
            image.m_szPath = ToFakeImagePath(context.folders.fakeImages, path);
            return add(library.m_images, std::move(image));
        }
        // A colour has no file, so it bypasses the helper that sets the stereo mode and the pack
        // folder.
        case MediaKind_Color: {
            CORVIColorObject color;
            color.m_nId = library.NextMediaObjectId();
            color.m_dwColor = video.dwColor;
            color.m_szName = ColorNameOf(info);
            return IdOf(library.m_colors.Add(std::move(color)));
        }
        default:
            return kNoLibraryObject;
    }
}

std::int32_t ResolvePicture(MediaContext& context, const ENGINE_CLIP_INFO& info) {
    const TextView path = StoredFileOf(info);
    const CORVIMediaObject* found = FindPicture(context, info, path);
    return found != nullptr ? IdOf(*found) : AddPicture(context, info, path);
}

std::int32_t ProgramOfSound(const ENGINE_CLIP_INFO& info) {
    const auto* userData = UserDataBeginning<AudioUserData>(info);
    // Program 0 stands in when the user data does not begin as a sound's does.
    return userData != nullptr ? static_cast<std::int32_t>(userData->dwVRClipIndex) : 0;
}

/// A clip may play the sound of a video.
const CORVIMediaObject* FindSound(const MediaLibrary& library, const ENGINE_CLIP_INFO& info) {
    const char16_t* path = info.audio.pwszFileName;
    if (path == nullptr) {
        return nullptr;
    }
    if (const auto* video = library.FindEnabledVideo(path, ProgramOfSound(info),
                                                     static_cast<std::int32_t>(info.audio.dwStreamIndex))) {
        return video;
    }
    return library.FindEnabledAudio(path);
}

std::int32_t AddSound(MediaContext& context, const ENGINE_CLIP_INFO& info) {
    MediaLibrary& library = context.Library();
    const TextView path = ViewOf(info.audio.pwszFileName);
    const MediaTypes types = GetClipMediaInfo(context.modules, info);
    if (types.dwKind == MediaKind_Audio) {
        // A sound that has no path, or whose file has no audio, is stored under kAudioDummy, and
        // that name is not looked up in the media index.
        const bool isSilent = path.empty() || types.dwAudioSubtype == kNoAudio;
        auto audio = NewFileObject<CORVIAudioObject>(library, isSilent ? kAudioDummy : path, types);
        if (!isSilent) {
            SetPackSubFolder(audio);
        }
        return IdOf(library.m_audios.Add(std::move(audio)));
    }
    if (types.dwKind == MediaKind_Video) {
        // The program that the clip plays is in its user data.
        CORVIVideoObject video = NewVideoObject(library, path, 0, types);
        if (!IsMultiProgramFile(path)) {
            SetPackSubFolder(video);
        }
        return IdOf(library.m_videos.Add(std::move(video)));
    }
    return kNoLibraryObject;
}

std::int32_t ResolveSound(MediaContext& context, const ENGINE_CLIP_INFO& info) {
    const CORVIMediaObject* found = FindSound(context.Library(), info);
    return found != nullptr ? IdOf(*found) : AddSound(context, info);
}

}  // namespace

std::int32_t ResolveLibraryMedia(MediaContext& context, const ENGINE_CLIP_INFO& info) {
    // Whatever is not TYPE_AUDIO is read through info.video, so the caller has to pass a video or
    // an audio clip; smart sounds and virtual cuts enter the library through calls of their own.
    return info.dwClipType == TYPE_AUDIO ? ResolveSound(context, info) : ResolvePicture(context, info);
}

}  // namespace orvi
