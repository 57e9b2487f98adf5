#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "base/text.h"

namespace orvi {

/// To know that a file is missing in every spelling, its whole folder has to be read. This keeps what was read
/// for as long as the folder does not change, so that many missing files cost one reading. Outside the owner's
/// own folders it never changes an answer.
///
/// A folder that the owner of the cache made private, and every folder that it makes inside one, is its own:
/// since nothing else puts anything there, such a folder holds what the owner tells of having made in it, and
/// it is never read. So filling it with many files costs no reading at all. An owner that deletes what it made
/// forgets the cache with it.
///
/// A caller hands it to the steps of `file_system.h`; only this layer, which speaks native paths, uses it.
class FolderCache {
public:
    enum class Made { File, Folder, PrivateFolder };

private:
    friend struct NativeFolderCache;

    /// The entry of a native folder that equals `name` without regard to case; of several, the first in byte
    /// order.
    std::optional<std::string> FindEntry(const std::string& folder, std::string_view name);
    static std::optional<std::string> FindEntryUncached(const std::string& folder, std::string_view name);

    /// Tells of what the owner has just made at a native path. It counts in the owner's own folders only.
    void Note(Made made, const std::string& path);

    struct Stamp {
        std::uint64_t node = 0;
        std::int64_t changedNs = 0;

        friend bool operator==(const Stamp&, const Stamp&) = default;
    };

    struct Listing {
        Stamp stamp;
        std::unordered_map<Text, std::string> namesByKey;
    };

    static std::optional<Stamp> SettledStampOf(const std::string& folder);

    std::unordered_map<std::string, Listing> m_listings;
    /// By the folder with one trailing separator, the first name in byte order of each key.
    std::unordered_map<std::string, std::unordered_map<Text, std::string>> m_ownFolders;
};

}  // namespace orvi
