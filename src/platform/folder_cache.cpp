/*
 * Finds the real spelling of a name in a folder without regard to case, and remembers what folders
 * hold. FindEntry looks first in m_ownFolders, which Note fills without reading the disk, then in
 * m_listings, whose entries hold while the folder's stamp stays the same. A folder without a
 * settled stamp is read afresh. NativeFolderCache accepts a null cache and then searches uncached.
 */
#include "platform/folder_cache.h"

#include <algorithm>
#include <chrono>

#include <sys/stat.h>

#include "base/ascii.h"
#include "platform/descriptor.h"
#include "platform/native_path.h"
#include "platform/native_text.h"

namespace orvi {
namespace {

constexpr std::size_t kMaxListings = 256;

Text KeyOf(std::string_view name) {
    return LowerCase(FromNative(name));
}

/// The same folder however its separators are doubled and whatever "." parts it has: its parts are joined by
/// single separators, and one ends it.
std::string FolderKey(std::string_view folder) {
    std::string key(folder.starts_with('/') ? "/" : "");
    key.reserve(folder.size() + 1);
    // /media//clips/./a becomes /media/clips/a/, and a relative clips becomes clips/. A part of ..
    // stays as it is.
    for (std::size_t begin = 0; begin < folder.size();) {
        const std::size_t end = std::min(folder.find('/', begin), folder.size());
        if (const std::string_view part = folder.substr(begin, end - begin); !part.empty() && part != ".") {
            key.append(part).append(1, '/');
        }
        begin = end + 1;
    }
    return key;
}

using NamesByKey = std::unordered_map<Text, std::string>;

void AddName(NamesByKey& namesByKey, std::string_view name) {
    std::string& first = namesByKey[KeyOf(name)];
    // Of names that differ only in case the lowest in byte order wins, Clip before clip, so the
    // order in which the folder is read does not matter. FindEntryUncached keeps the same rule.
    if (first.empty() || name < first) {
        first = name;
    }
}

std::optional<std::string> FindName(const NamesByKey& namesByKey, std::string_view name) {
    const auto entry = namesByKey.find(KeyOf(name));
    return entry != namesByKey.end() ? std::optional(entry->second) : std::nullopt;
}

}  // namespace

std::optional<std::string> FolderCache::FindEntryUncached(const std::string& folder, std::string_view name) {
    const bool ascii = IsAscii(name);
    const Text key = KeyOf(name);
    std::optional<std::string> found;
    ForEachEntry(folder, [&](const dirent& entry) {
        const std::string_view candidate = entry.d_name;
        const bool matches = ascii ? EqualsNoCase(candidate, name) : KeyOf(candidate) == key;
        if (matches && (!found || candidate < *found)) {
            found = candidate;
        }
    });
    return found;
}

std::optional<std::string> FolderCache::FindEntry(const std::string& folder, std::string_view name) {
    // An own folder is answered from memory alone: a name that was not passed to Note is not
    // found, even if it lies on the disk.
    if (const auto own = m_ownFolders.find(FolderKey(folder)); own != m_ownFolders.end()) {
        return FindName(own->second, name);
    }
    // The stamp is taken before the folder is read, so that a change during the reading shows as a
    // different stamp at the next lookup.
    const std::optional<Stamp> stamp = SettledStampOf(folder);
    if (!stamp) {
        return FindEntryUncached(folder, name);
    }
    auto kept = m_listings.find(folder);
    if (kept == m_listings.end() || kept->second.stamp != *stamp) {
        Listing listing{*stamp, {}};
        ForEachEntry(folder, [&listing](const dirent& entry) { AddName(listing.namesByKey, entry.d_name); });
        if (m_listings.size() >= kMaxListings) {
            m_listings.clear();
        }
        kept = m_listings.insert_or_assign(folder, std::move(listing)).first;
    }
    return FindName(kept->second.namesByKey, name);
}

void FolderCache::Note(Made made, const std::string& path) {
    std::string entry = FolderKey(path);
    if (entry.size() < 2) {
        return;
    }
    // With the final separator gone, /tmp/x/a splits into the parent key /tmp/x/ and the name a.
    entry.pop_back();
    const std::size_t separator = entry.rfind('/');
    const std::size_t nameBegin = separator == std::string::npos ? 0 : separator + 1;
    const auto parent = m_ownFolders.find(entry.substr(0, nameBegin));
    const bool inOwnFolder = parent != m_ownFolders.end();
    if (inOwnFolder) {
        AddName(parent->second, std::string_view(entry).substr(nameBegin));
    }
    // In a shared folder others may add names, so a plain folder counts as own only inside an own
    // one. It has just been made, hence the empty list.
    if (made == Made::PrivateFolder || (made == Made::Folder && inOwnFolder)) {
        m_ownFolders.insert_or_assign(entry + '/', NamesByKey());
    }
}

std::optional<std::string> NativeFolderCache::FindEntry(FolderCache* cache, const std::string& folder,
                                                        std::string_view name) {
    return cache != nullptr ? cache->FindEntry(folder, name) : FolderCache::FindEntryUncached(folder, name);
}

void NativeFolderCache::Note(FolderCache* cache, FolderCache::Made made, const std::string& path) {
    if (cache != nullptr) {
        cache->Note(made, path);
    }
}

/// Nothing for a folder that changed so lately that its next change might get the same time.
std::optional<FolderCache::Stamp> FolderCache::SettledStampOf(const std::string& folder) {
    using namespace std::chrono_literals;
    struct stat status {};
    if (stat(folder.c_str(), &status) != 0) {
        return std::nullopt;
    }
    const auto changed =
        std::chrono::seconds(status.st_ctim.tv_sec) + std::chrono::nanoseconds(status.st_ctim.tv_nsec);
    const auto age = std::chrono::system_clock::now().time_since_epoch() - changed;
    // A nanosecond part of zero may mean that the file system keeps coarser times, so it gets the
    // longer wait. A change 500 ms ago yields nothing with a zero part, but a stamp with any
    // other.
    const auto clockTick = status.st_ctim.tv_nsec == 0 ? 2000ms : 20ms;
    if (std::chrono::abs(age) < clockTick) {
        return std::nullopt;
    }
    return Stamp{status.st_ino, changed.count()};
}

}  // namespace orvi
