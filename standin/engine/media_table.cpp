/*
 * Decides what a path given in Windows style stands for on this system and which Medium describes
 * it. Probe first requires the file to exist, then looks for a description by full path and by
 * name, and finally falls back on the extension. Existence is tested on the native path, while
 * descriptions are looked up by the path as given, in lower case and with forward slashes.
 */
#include "standin/engine/media_table.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "standin/engine/utf8.h"

namespace orvi::standin {
namespace {

namespace fs = std::filesystem;

// Entries must be in lower case with the dot, since they are compared with an extension already
// lowered.
constexpr std::string_view kVideoExtensions[] = {".3gp", ".asf", ".avi", ".dat",  ".flv",  ".m2t", ".m2ts",
                                                 ".m4v", ".mkv", ".mov", ".mp4",  ".mpeg", ".mpg", ".mts",
                                                 ".ts",  ".vob", ".vro", ".webm", ".wmv"};
constexpr std::string_view kImageExtensions[] = {".bmp", ".gif", ".jpeg", ".jpg", ".jps",
                                                 ".mpo", ".png", ".tif",  ".tiff"};
constexpr std::string_view kAudioExtensions[] = {".aac", ".ac3", ".flac", ".m4a",
                                                 ".mp3", ".ogg", ".wav",  ".wma"};

std::string Lower(std::string text) {
    for (char& c : text) {
        // Changes ASCII letters only, so the bytes of other UTF-8 characters stay intact.
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return text;
}

std::string WithSlashes(std::u16string_view path) {
    std::string text = ToUtf8(path);
    std::ranges::replace(text, '\\', '/');
    return text;
}

fs::path ConfigurationFolder() {
    if (const char* folder = std::getenv("XDG_CONFIG_HOME"); folder != nullptr && *folder != '\0') {
        return folder;
    }
    const char* home = std::getenv("HOME");
    // Without HOME this becomes the relative folder ".config".
    return fs::path(home != nullptr ? home : "") / ".config";
}

fs::path NativePath(std::u16string_view path) {
    const std::string text = WithSlashes(path);
    // "C:\Clips\a.mp4" becomes "orvi/drives/c/Clips/a.mp4" under the configuration folder. The
    // size test protects text[2]; a path without a slash after the colon is not mapped.
    if (text.size() > 2 && text[1] == ':' && text[2] == '/') {
        return ConfigurationFolder() / "orvi/drives" / (Lower(text.substr(0, 1)) + text.substr(2));
    }
    return text;
}

/// The entry of `folder` that has that name in any case, preferring the case given.
fs::path EntryOf(const fs::path& folder, const fs::path& name) {
    std::error_code error;
    if (!fs::exists(folder / name, error)) {
        // The error code keeps an unreadable or missing folder from throwing; the loop then ends
        // and the name comes back as given.
        for (fs::directory_iterator entry(folder, error); entry != fs::end(entry); entry.increment(error)) {
            if (Lower(entry->path().filename()) == Lower(name)) {
                return entry->path();
            }
        }
    }
    return folder / name;
}

std::optional<Medium> MediumOfExtension(const std::string& extension) {
    const auto isAmong = [&](const auto& list) { return std::ranges::count(list, extension) > 0; };
    if (isAmong(kVideoExtensions)) {
        return Medium();
    }
    if (isAmong(kImageExtensions)) {
        return Medium::Image();
    }
    return isAmong(kAudioExtensions) ? std::optional(Medium::Audio()) : std::nullopt;
}

}  // namespace

MediaTable& Media() {
    // Created at the first call and shared from then on, so settings made by one user are seen by
    // the next.
    static MediaTable table;
    return table;
}

bool MediaFileExists(std::u16string_view path) {
    const fs::path native = NativePath(path);
    std::error_code error;
    if (fs::is_regular_file(native, error)) {
        return true;
    }
    // Rebuilds the path part by part, matching each in any case. For an absolute path the first
    // part is the root, which replaces the ".".
    fs::path found = ".";
    for (const fs::path& name : native) {
        found = EntryOf(found, name);
    }
    return fs::is_regular_file(found, error);
}

void MediaTable::Describe(std::u16string_view pathOrName, Medium medium) {
    // Describing the same path or name again replaces the earlier entry.
    m_described.insert_or_assign(Lower(WithSlashes(pathOrName)), std::move(medium));
}

std::optional<Medium> MediaTable::Probe(std::u16string_view path) const {
    if (!MediaFileExists(path)) {
        return std::nullopt;
    }
    const fs::path key = Lower(WithSlashes(path));
    // The full path is tried before the bare name, so the more exact description wins.
    // "C:\Clips\A.MP4" looks for "c:/clips/a.mp4", then "a.mp4", and then falls back on ".mp4".
    for (const fs::path& candidate : {key, key.filename()}) {
        if (const auto found = m_described.find(candidate.native()); found != m_described.end()) {
            return found->second;
        }
    }
    return MediumOfExtension(key.extension());
}

}  // namespace orvi::standin
