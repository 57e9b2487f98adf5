#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "base/text.h"
#include "platform/file_system.h"
#include "platform/folder_cache.h"

namespace orvi {

/// The visible files under the host's search folders.
///
/// Each folder that holds files has a relative key: its path from the parent of its search folder on, as a
/// `PathKey`. Under the search folder C:\Media\Set1 the folder C:\Media\Set1\Trip has the key set1\trip. A path
/// from another machine is recognised by the keys that occur in it. The cost of a lookup follows the length of
/// the path, not the size of the index.
class FolderIndex {
public:
    FolderIndex() = default;
    explicit FolderIndex(std::span<const Text> roots);

    /// The key of an indexed file's folder, or else the least key that occurs in the path.
    std::optional<TextView> RelativeKeyOf(TextView path) const;

    /// The file of the path's name in the first folder whose key occurs in the path; empty without one.
    Text FindByFileName(TextView path);

private:
    struct File {
        Text key;
        Text name;
    };

    struct Folder {
        Text path;  ///< in the spelling that opens, with its trailing separator
        FileIdentity identity;
        Text relativeKey;
        Text firstFileKey;        ///< the least key of a whole file path here; folders are tried in this order
        std::vector<File> files;  ///< sorted by key

        /// How the folder spelled a name when it was indexed.
        std::optional<TextView> Spelling(TextView name) const;
    };

    using FolderNumbers = std::unordered_multimap<Text, std::size_t, TextHash, std::equal_to<>>;

    void IndexFolder(const Text& root);
    void Add(Folder folder);
    std::vector<TextView> KeysIn(TextView pathKey) const;

    std::vector<Folder> m_folders;
    std::vector<Text> m_relativeKeys;  ///< sorted
    FolderNumbers m_byPath;            ///< several only where paths differ in nothing but case
    FolderNumbers m_byRelativeKey;
    FolderCache m_cache;
};

}  // namespace orvi
