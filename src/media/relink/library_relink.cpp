/*
 * Walks the videos, images and audios of the library and either hands their files to the host or
 * rewrites their paths. HandOverLibraryFiles changes no object, whereas RelinkLibraryMedia stores
 * new paths and may drop objects. The callbacks given to ReviseFromLast answer whether an object
 * stays. Each object that enters a collect folder leaves it before the next one is treated.
 */
#include "media/relink/library_relink.h"

#include <cstdint>
#include <optional>

#include "media/relink/base_folder.h"
#include "media/relink/file_reference.h"
#include "project/media_path.h"

namespace orvi {
namespace {

template <class Object>
void HandOverFiles(MediaContext& context, const ORVI_LIBRARY_SLOT<Object>& slot) {
    for (const Object& object : slot) {
        if (!context.NamesNoFile(object.m_szPath)) {
            context.relinker.HandOver(object.m_szPath);
        }
    }
}

/// False when the host leaves the file out of the package.
bool CollectObject(Relinker& relinker, CORVIMediaFileObject& object) {
    relinker.EnterCollectFolder(object.m_szPackSubFolder);
    const std::optional<Text> path = RelinkMedium(relinker, HostCallback_RelinkMediaFile, object.m_szPath);
    // A declined object keeps its old path and name, since nothing has been written to it yet.
    if (!path) {
        return false;
    }
    object.m_szPath = *path;
    object.m_szName = *path;
    object.m_bEnabled = object.m_szPackSubFolder.empty();
    return true;
}

/// False when the object is to leave the library, which it never does without a host to say so.
bool RelinkObject(MediaContext& context, CORVIMediaFileObject& object) {
    const bool namesFile = !object.m_szPath.empty() && !HasFakeImagePrefix(object.m_szPath);
    // An object without a file, or a packed one with no host callback, passes both branches and
    // stays as it is.
    bool kept = true;
    if (namesFile && !context.IsPacked()) {
        object.m_szPath = InBaseFolder(context, object.m_szPath, object.m_szPackSubFolder);
    } else if (namesFile && context.host.HasCallback()) {
        kept = CollectObject(context.relinker, object);
    }
    context.relinker.LeaveCollectFolder();
    return kept;
}

}  // namespace

void HandOverLibraryFiles(MediaContext& context) {
    // Starts at zero so that a host which leaves the value alone counts as not wanting the files.
    std::uint32_t wanted = 0;
    context.host.CallHost(HostCallback_CollectAllFiles, &wanted);
    if (wanted != 0) {
        HandOverFiles(context, context.Library().m_videos);
        HandOverFiles(context, context.Library().m_audios);
        HandOverFiles(context, context.Library().m_images);
    }
}

void RelinkLibraryMedia(MediaContext& context) {
    MediaLibrary& library = context.Library();
    library.m_videos.ReviseFromLast([&](CORVIVideoObject& video) { return RelinkObject(context, video); });
    library.m_images.ReviseFromLast([&](CORVIImageObject& image) { return RelinkObject(context, image); });
    // The dummy audio is kept before RelinkObject can take its marker for a file path.
    library.m_audios.ReviseFromLast(
        [&](CORVIAudioObject& audio) { return audio.m_szPath == kAudioDummy || RelinkObject(context, audio); });
}

}  // namespace orvi
