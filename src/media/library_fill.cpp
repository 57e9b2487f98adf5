/*
 * Turns the records of the media source table into library objects, choosing the object class by
 * the kind of each record. Both public functions walk the table in its order and hand each record
 * to `AddFileObject`, which builds the object through `NewFileObject` and adds it to the list of
 * its class. They differ in the identity they pass: one takes IDs from the library, the other
 * reuses the ID and the ask flag of the record. Neither empties the library first.
 */
#include "media/library_fill.h"

#include <utility>

#include "project/media_path.h"

namespace orvi {
namespace {

template <class Object>
Object NewFileObject(const CORVIMediaObject& identity, TextView path, const ORVI_MEDIA_SOURCE& source) {
    Object object;
    object.m_nId = identity.m_nId;
    object.m_bEnabled = identity.m_bEnabled;
    object.m_szPath = path;
    object.m_szName = source.m_szDisplayName;
    object.m_dwMediaType = source.m_types.dwKind;
    object.m_dwMediaSubType = source.m_types.dwMediaSubtype;
    object.m_dwVideoSubType = source.m_types.dwVideoSubtype;
    object.m_dwAudioSubType = source.m_types.dwAudioSubtype;
    object.m_subFolderNames = source.m_subFolderNames;
    // An audio object keeps its default stereo mode, as `NewSource` likewise skips the mode for
    // audio on the way back.
    if (!source.Is(MediaKind_Audio)) {
        object.m_nStereoMode = static_cast<std::int32_t>(source.m_dwStereoMode);
    }
    return object;
}

/// A record that is neither video, image nor audio is left out.
void AddFileObject(MediaLibrary& library, const CORVIMediaObject& identity, TextView path,
                   const ORVI_MEDIA_SOURCE& source) {
    if (source.Is(MediaKind_Video)) {
        auto video = NewFileObject<CORVIVideoObject>(identity, path, source);
        for (const ORVI_MEDIA_SCENE& scene : source.m_scenes) {
            // The ID is the size of the list before the push, so it equals the position: the first
            // scene gets 0, the third 2.
            video.m_scenes.push_back({.m_nId = static_cast<std::uint32_t>(video.m_scenes.size()),
                                      .m_szName = FieldText(ReadField(scene.szName)),
                                      .m_cnsStart = scene.cnsStart,
                                      .m_cnsStop = scene.cnsStop,
                                      .m_bPreCut = scene.bPreCut != 0});
        }
        library.m_videos.Add(std::move(video));
    } else if (source.Is(MediaKind_Image)) {
        library.m_images.Add(NewFileObject<CORVIImageObject>(identity, path, source));
    } else if (source.Is(MediaKind_Audio)) {
        library.m_audios.Add(NewFileObject<CORVIAudioObject>(identity, path, source));
    }
}

}  // namespace

void BuildLibraryFromMediaSources(MediaContext& context) {
    MediaLibrary& library = context.Library();
    for (const ORVI_MEDIA_SOURCE& source : context.sources) {
        const Text path = source.Is(MediaKind_Image)
                              ? ToFakeImagePath(context.folders.fakeImages, source.m_szPath)
                              : source.m_szPath.str();
        // The ID is requested before the kind is looked at, so also for a record that
        // `AddFileObject` then leaves out.
        AddFileObject(library, {.m_nId = library.NextMediaObjectId(), .m_bEnabled = true}, path, source);
    }
    for (const FieldText& name : context.sources.ExtraMedia()) {
        library.m_subFolders.Add({{.m_nId = library.NextMediaObjectId()}, name});
    }
}

void FillLibraryFromMediaSources(MediaContext& context) {
    for (const ORVI_MEDIA_SOURCE& source : context.sources) {
        // `NewSource` copied the enabled flag into `m_bAsk`, and here it goes back. The path is
        // stored as the record has it, with no fake-image step.
        AddFileObject(context.Library(), {.m_nId = source.m_dwId, .m_bEnabled = source.m_bAsk}, source.m_szPath,
                      source);
    }
}

}  // namespace orvi
