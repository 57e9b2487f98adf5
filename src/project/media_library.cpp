/*
 * Finds, adds and numbers the media objects of a project. Lookups go through the index of a slot,
 * by ID or by a `LibraryKey` made from the arguments. Each FindOrAdd function runs such a lookup
 * first, and only on a miss builds an object with `NewObject` and adds it to its slot. IDs are
 * unique across all eight slots and continue from `m_lastNewId`, so a new object has to be in its
 * slot before the next ID is asked for.
 */
#include "project/media_library.h"

#include <algorithm>
#include <utility>

#include "platform/path.h"
#include "project/media_path.h"

namespace orvi {

const CORVIMediaFileObject* MediaLibrary::FindMediaFileObject(std::uint32_t id) const {
    if (const auto* video = m_videos.Find(id)) {
        return video;
    }
    if (const auto* audio = m_audios.Find(id)) {
        return audio;
    }
    return m_images.Find(id);
}

std::optional<TextView> MediaLibrary::GetMediaPathById(std::uint32_t id) const {
    const CORVIMediaFileObject* object = FindMediaFileObject(id);
    return object != nullptr ? std::optional(CutText(object->m_szPath)) : std::nullopt;
}

std::int32_t MediaLibrary::GetVirtualCutTimeline(std::uint32_t id, std::uint32_t targetTimeline) const {
    const CORVIVirtualCutObject* cut = m_virtualCuts.Find(id);
    // `FindOrAddVirtualCutObject` counts movie IDs from 1, so its cuts land behind the target:
    // target 4 and movie ID 2 give 6.
    return cut != nullptr ? static_cast<std::int32_t>(targetTimeline + cut->m_nMovieId) : -1;
}

const CORVIVideoObject* MediaLibrary::FindEnabledVideo(TextView path, std::int32_t program,
                                                       std::int32_t stream) const {
    // An ordinary file with a stream of 0 or less gets no suffix, so both keys are then the plain
    // path. "a.ts" with program 12 is also sought as "a.ts|0012", "a.mpg" with stream 3 as
    // "a.mpg|0003". The object that stands first in the slot wins, whichever key it matches.
    const std::int32_t ordinaryNumber = stream > 0 ? stream : kNoStream;
    const Text suffixed = AppendStreamSuffix(path, IsMultiProgramFile(path) ? program : ordinaryNumber);
    return m_videos.FindFirst({LibraryKey::ForPath(path), LibraryKey::ForPath(suffixed)});
}

const CORVIAudioObject* MediaLibrary::FindEnabledAudio(TextView path) const {
    if (path.empty()) {
        return m_audios.FindFirst({LibraryKey::ForPath(path), LibraryKey::ForPlaceholder()});
    }
    return m_audios.FindFirst({LibraryKey::ForPath(path)});
}

const CORVIImageObject* MediaLibrary::FindEnabledImageNoCase(TextView path) const {
    return m_images.FindFirst({LibraryKey::ForPathNoCase(path)});
}

const CORVIColorObject* MediaLibrary::FindColorByValue(std::uint32_t color) const {
    return m_colors.FindFirst({LibraryKey::ForNumber(color)});
}

const CORVIColorObject* MediaLibrary::FindNamedColor(std::uint32_t color, TextView name) const {
    return m_colors.FindFirst({LibraryKey::ForNamedColor(color, name)});
}

bool MediaLibrary::SetMediaFlagById(std::uint32_t id, bool enabled) {
    const auto setFlag = [enabled](CORVIMediaObject& object) { object.m_bEnabled = enabled; };
    // Stops at the first slot that has the ID. The flag has to change through `Edit`, which
    // indexes the object anew, because a file has its path key only while it is enabled.
    return m_videos.Edit(id, setFlag) || m_audios.Edit(id, setFlag) || m_images.Edit(id, setFlag);
}

void MediaLibrary::FreeMediaFileObjects() noexcept {
    m_videos.Clear();
    m_images.Clear();
    m_audios.Clear();
    // IDs in the remaining slots stay taken: the next search starts lower but still steps over
    // them.
    m_lastNewId = 0;
}

std::uint32_t MediaLibrary::NextMediaObjectId() {
    const auto firstFreeId = [this](const auto&... slots) {
        // With three objects of IDs 1, 3 and 4 the search starts at 3 and gives 5; the gap at 2 is
        // not filled. The first ID in an empty library is 0. Asking twice without adding an object
        // gives the same ID twice.
        std::uint32_t id = std::max(m_lastNewId, static_cast<std::uint32_t>((slots.size() + ...)));
        while (((slots.Find(id) != nullptr) || ...)) {
            ++id;
        }
        return id;
    };
    m_lastNewId = firstFreeId(m_videos, m_audios, m_images, m_colors, m_smartSounds, m_virtualCuts, m_templates,
                              m_subFolders);
    return m_lastNewId;
}

template <class Object>
Object MediaLibrary::NewObject(bool enabled) {
    Object object;
    object.m_nId = NextMediaObjectId();
    object.m_bEnabled = enabled;
    return object;
}

std::uint32_t MediaLibrary::FindOrAddVideoObject(TextView path, std::int32_t program, std::int32_t stream,
                                                 bool packed) {
    // Clamped before the lookup, so that the path sought and the path stored carry the same
    // suffix: program -1 gives "a.ts|0000" in both.
    program = std::max(program, 0);
    if (const auto* found = FindEnabledVideo(path, program, stream)) {
        return found->m_nId;
    }
    auto video = NewObject<CORVIVideoObject>(packed);
    if (IsMultiProgramFile(path)) {
        video.m_szPath = AppendStreamSuffix(path, program);
        video.m_szName = MakeMediaDisplayName(video.m_szPath);
    } else {
        // The stream counts in the lookup only; no suffix for it is stored.
        video.m_szPath = path;
        video.m_szName = FileNameOf(path);
    }
    return m_videos.Add(std::move(video)).m_nId;
}

std::uint32_t MediaLibrary::FindOrAddImageObject(TextView path, bool packed) {
    // Compares the exact path, unlike `FindEnabledImageNoCase`, so "A.png" and "a.png" become two
    // objects.
    if (const auto* found = m_images.FindFirst({LibraryKey::ForPath(path)})) {
        return found->m_nId;
    }
    auto image = NewObject<CORVIImageObject>(packed);
    image.m_szPath = path;
    image.m_szName = FileNameOf(path);
    return m_images.Add(std::move(image)).m_nId;
}

std::uint32_t MediaLibrary::FindOrAddAudioObject(TextView path, bool packed) {
    if (const auto* found = FindEnabledAudio(path)) {
        return found->m_nId;
    }
    // The placeholder is never created enabled; `FindEnabledAudio` finds it again by its own key.
    auto audio = NewObject<CORVIAudioObject>(packed && !path.empty());
    audio.m_szPath = path.empty() ? kAudioDummy : path;
    audio.m_szName = FileNameOf(audio.m_szPath);
    return m_audios.Add(std::move(audio)).m_nId;
}

std::uint32_t MediaLibrary::FindOrAddColorObject(std::uint32_t color, TextView name) {
    // The value alone decides, so a colour already present keeps its name and `name` is ignored.
    if (const auto* found = FindColorByValue(color)) {
        return found->m_nId;
    }
    auto object = NewObject<CORVIColorObject>(false);
    object.m_dwColor = color;
    object.m_szName = name;
    return m_colors.Add(std::move(object)).m_nId;
}

std::uint32_t MediaLibrary::FindOrAddSmartSoundObject(TextView path) {
    if (const auto* found = m_smartSounds.FindFirst({LibraryKey::ForPath(CutText(path))})) {
        return found->m_nId;
    }
    auto smartSound = NewObject<CORVISmartSoundObject>(true);
    smartSound.m_szPath = path;
    return m_smartSounds.Add(std::move(smartSound)).m_nId;
}

std::uint32_t MediaLibrary::FindOrAddVirtualCutObject(std::uint32_t engineTimeline) {
    if (const auto* found = m_virtualCuts.FindFirst({LibraryKey::ForNumber(engineTimeline)})) {
        return found->m_nId;
    }
    auto cut = NewObject<CORVIVirtualCutObject>(true);
    // Taken before the cut is added, so the first cut gets 1.
    cut.m_nMovieId = static_cast<std::uint32_t>(m_virtualCuts.size() + 1);
    cut.m_nEngineTimeline = engineTimeline;
    // Added as a copy, since its fields are still read below. Only a new cut reaches the map, so
    // asking again for a known engine timeline adds no second entry.
    m_virtualCuts.Add(cut);
    m_virtualCutMap.push_back({cut.m_nId, engineTimeline, cut.m_nMovieId});
    return cut.m_nId;
}

}  // namespace orvi
