// The projects that the benchmarks work on.
#pragma once

#include <filesystem>

namespace orvi::bench {

enum class Shape {
    Everyday,       ///< video clips on ten tracks, each with its own file and its full user data
    Old,            ///< version "0700": clips on an A and a B track, with their sound and transitions
    MissingMedia,   ///< as `Everyday`, but the media have been renamed within their folder
    OneAudioTrack,  ///< audio clips, all on one track
    ManyTimelines,  ///< virtual cuts, each playing a timeline of its own with one clip
    SharedId,       ///< every library object has the same ID
    SharedPath,     ///< every library object names the same file
};

/// Writes a project and its media into a folder, and gives the project's path. The library itself saves the
/// project, unless it is one that the library would never write.
std::filesystem::path MakeWork(Shape shape, int clips, const std::filesystem::path& folder);

}  // namespace orvi::bench
