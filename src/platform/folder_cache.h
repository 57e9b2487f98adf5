#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "base/text.h"

namespace orvi {

/// To know that a file is missing in every spelling, its whole folder has to be read. This keeps what was read
/// for as long as the folder does not change, so that many missing files cost one reading. It never changes an
/// answer.
class FolderCache {
public:
    /// The entry of a native folder that equals `name` without regard to case; of several, the first in byte
    /// order.
    std::optional<std::string> FindEntry(const std::string& folder, std::string_view name);
    static std::optional<std::string> FindEntryUncached(const std::string& folder, std::string_view name);

private:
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
};

}  // namespace orvi
