// What the stand-in knows about media files. It never looks into one.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "orvi/engine/media_info.h"
#include "orvi/records.h"

namespace orvi::standin {

/// The defaults are what a video file is taken for.
struct Medium {
    static Medium Image() { return {.types = {MediaKind_Image, 11, 0, 0}, .duration = 0}; }
    static Medium Audio() { return {.types = {MediaKind_Audio, 12, 0, 30}, .width = 0}; }

    MediaTypes types = {MediaKind_Video, 10, 20, 30};
    Time duration = 3600 * kSecond;
    std::uint32_t width = 64;
    std::uint32_t aspectX = 16;
    std::uint32_t aspectY = 9;
    std::uint32_t ratioMode = 0;
    double ratio = 16.0 / 9.0;
    std::uint32_t rotation = 0;
    std::vector<MediaTitleInfo> titles;     ///< numbered from 1; without any, the count cannot be read
    std::uint32_t frameColor = 0xFF336699;  ///< of every pixel, 0xAARRGGBB
};

struct RegistryLocation {
    HKEY root;
    std::u16string path;
    std::int32_t length;
    std::uint32_t flags;

    friend bool operator==(const RegistryLocation&, const RegistryLocation&) = default;
};

/// Shared by all media-information objects of the process.
class MediaTable {
public:
    /// Says what a file is, by its whole path or by its name alone. It must still exist to be opened.
    void Describe(std::u16string_view pathOrName, Medium medium);

    /// What was said about the file, else what its extension suggests. Empty when the file does not exist or is
    /// no medium.
    std::optional<Medium> Probe(std::u16string_view path) const;

    std::uint32_t applyRotation = 0;                   ///< the answer for `MediaOption::ApplyRotation`
    std::optional<std::u16string> hostText;            ///< as last set through `MediaOption::HostText`
    std::optional<RegistryLocation> registryLocation;  ///< as last handed over

private:
    std::map<std::string, Medium, std::less<>> m_described;
};

MediaTable& Media();

/// Whether a path of a project names a file: either separator, any case, and drives as the manager maps them.
bool MediaFileExists(std::u16string_view path);

}  // namespace orvi::standin
