// What library objects are looked up by.
#pragma once

#include <compare>
#include <cstdint>
#include <vector>

#include "base/text.h"
#include "project/media_objects.h"

namespace orvi {

struct LibraryKey {
    enum class Kind {
        Id,
        Number,  ///< a colour or an engine timeline
        NamedColor,
        Path,
        PathNoCase,
        Placeholder,
    };

    static LibraryKey ForId(std::uint32_t id) { return {Kind::Id, id, {}}; }
    static LibraryKey ForNumber(std::uint32_t number) { return {Kind::Number, number, {}}; }
    static LibraryKey ForPath(TextView path) { return {Kind::Path, 0, Text(path)}; }
    static LibraryKey ForPathNoCase(TextView path) { return {Kind::PathNoCase, 0, LowerCase(path)}; }
    static LibraryKey ForPlaceholder() { return {Kind::Placeholder, 0, {}}; }
    /// A colour of that value and name; `path` holds the name.
    static LibraryKey ForNamedColor(std::uint32_t color, TextView name) {
        return {Kind::NamedColor, color, Text(name)};
    }

    friend std::strong_ordering operator<=>(const LibraryKey&, const LibraryKey&) = default;

    Kind kind = Kind::Id;
    std::uint32_t number = 0;
    Text path;
};

/// The keys under which an object is found beside its ID. A file is found by its path only while it is enabled.
std::vector<LibraryKey> ContentKeys(const CORVIMediaObject& object);
std::vector<LibraryKey> ContentKeys(const CORVIVideoObject& video);
std::vector<LibraryKey> ContentKeys(const CORVIAudioObject& audio);
std::vector<LibraryKey> ContentKeys(const CORVIImageObject& image);
std::vector<LibraryKey> ContentKeys(const CORVIColorObject& color);
std::vector<LibraryKey> ContentKeys(const CORVISmartSoundObject& smartSound);
std::vector<LibraryKey> ContentKeys(const CORVIVirtualCutObject& virtualCut);

}  // namespace orvi
