/*
 * Derives library keys from the content of a media object, with an overload for each type to
 * choose what counts: a path, a number or a name. Video, audio and image paths count only while
 * the object is enabled.
 */
#include "project/library_key.h"

#include "project/media_path.h"

namespace orvi {
namespace {

std::vector<LibraryKey> PathIfEnabled(const CORVIMediaObject& object, TextView path) {
    if (!object.m_bEnabled) {
        return {};
    }
    return {LibraryKey::ForPath(path)};
}

}  // namespace

// Overloads are chosen by static type, so a call through a base reference lands here and gives no
// keys.
std::vector<LibraryKey> ContentKeys(const CORVIMediaObject& /*object*/) {
    return {};
}

std::vector<LibraryKey> ContentKeys(const CORVIVideoObject& video) {
    return PathIfEnabled(video, video.m_szPath);
}

std::vector<LibraryKey> ContentKeys(const CORVIAudioObject& audio) {
    std::vector<LibraryKey> keys = PathIfEnabled(audio, audio.m_szPath);
    // Does not depend on the enabled flag: a disabled object with this path gets one key, an
    // enabled one two.
    if (audio.m_szPath == kAudioDummy) {
        keys.push_back(LibraryKey::ForPlaceholder());
    }
    return keys;
}

std::vector<LibraryKey> ContentKeys(const CORVIImageObject& image) {
    std::vector<LibraryKey> keys = PathIfEnabled(image, image.m_szPath);
    if (image.m_bEnabled) {
        keys.push_back(LibraryKey::ForPathNoCase(image.m_szPath));
    }
    return keys;
}

std::vector<LibraryKey> ContentKeys(const CORVIColorObject& color) {
    return {LibraryKey::ForNumber(color.m_dwColor), LibraryKey::ForNamedColor(color.m_dwColor, color.m_szName)};
}

std::vector<LibraryKey> ContentKeys(const CORVISmartSoundObject& smartSound) {
    return {LibraryKey::ForPath(smartSound.m_szPath)};
}

std::vector<LibraryKey> ContentKeys(const CORVIVirtualCutObject& virtualCut) {
    return {LibraryKey::ForNumber(virtualCut.m_nEngineTimeline)};
}

}  // namespace orvi
