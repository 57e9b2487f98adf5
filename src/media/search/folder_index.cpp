#include "media/search/folder_index.h"

#include <algorithm>
#include <deque>
#include <set>

#include "platform/path.h"

namespace orvi {
namespace {

/// Both paths end with a separator.
Text RelativeKey(TextView folder, TextView root) {
    const TextView parent = DriveAndFolderOf(root.substr(0, root.size() - 1));
    // A drive has no name of its own to begin the key with.
    const bool isDrive = SplitPath(root).folder.size() <= 1;
    Text key = PathKey(folder.substr(isDrive ? root.size() : parent.size()));
    if (!key.empty()) {
        key.pop_back();
    }
    return key;
}

/// Adds the keys that `text` begins with. Sorted keys of one beginning are neighbours, and the shortest is the
/// first of them, so each further character narrows one range.
void AddPrefixes(std::span<const Text> keys, TextView text, std::vector<TextView>& found) {
    for (std::size_t length = 0; !keys.empty(); ++length) {
        if (keys.front().size() == length) {
            found.emplace_back(keys.front());
            keys = keys.subspan(1);
        }
        if (length == text.size()) {
            return;
        }
        const auto [first, last] =
            std::ranges::equal_range(keys, text[length], {}, [length](const Text& key) { return key[length]; });
        keys = {first, last};
    }
}

}  // namespace

std::optional<TextView> FolderIndex::Folder::Spelling(TextView name) const {
    const auto spellings = std::ranges::equal_range(files, PathKey(name), {}, &File::key);
    if (spellings.empty()) {
        return std::nullopt;
    }
    return std::ranges::count(spellings, name, &File::name) > 0 ? name : spellings.front().name;
}

FolderIndex::FolderIndex(std::span<const Text> roots) {
    for (const Text& root : roots) {
        if (!root.empty()) {
            IndexFolder(WithTrailingSeparator(SpelledAsOnDisk(root)));
        }
    }
    std::ranges::sort(m_relativeKeys);
    m_relativeKeys.erase(std::ranges::unique(m_relativeKeys).begin(), m_relativeKeys.end());
    for (std::size_t number = 0; number < m_folders.size(); ++number) {
        m_byRelativeKey.emplace(m_folders[number].relativeKey, number);
    }
}

void FolderIndex::IndexFolder(const Text& root) {
    std::set<FileIdentity> visited;
    std::deque<Text> pending{root};
    while (!pending.empty()) {
        Folder folder{.path = std::move(pending.front())};
        pending.pop_front();
        const std::optional<FileIdentity> identity = IdentityOf(folder.path);
        if (!identity || !visited.insert(*identity).second) {
            continue;
        }
        for (FolderEntry& entry : ListFolder(folder.path)) {
            if (entry.IsHidden()) {
                continue;
            }
            if (entry.isFolder) {
                // Links wait until the end, so that a folder is known by its own name where it has one.
                pending.insert(entry.isLink ? pending.end() : pending.begin(),
                               WithTrailingSeparator(ConcatPath(folder.path, entry.name)));
            } else {
                folder.files.push_back({PathKey(entry.name), std::move(entry.name)});
            }
        }
        if (!folder.files.empty()) {
            folder.identity = *identity;
            folder.relativeKey = RelativeKey(folder.path, root);
            Add(std::move(folder));
        }
    }
}

void FolderIndex::Add(Folder folder) {
    Text pathKey = PathKey(folder.path);
    std::ranges::sort(folder.files, {}, &File::key);
    folder.firstFileKey = pathKey + folder.files.front().key;
    m_relativeKeys.push_back(folder.relativeKey);

    // Where search folders overlap, the later one takes the folder over, and both keys stay known.
    for (auto [known, end] = m_byPath.equal_range(pathKey); known != end; ++known) {
        if (m_folders[known->second].identity == folder.identity) {
            m_folders[known->second] = std::move(folder);
            return;
        }
    }
    m_byPath.emplace(std::move(pathKey), m_folders.size());
    m_folders.push_back(std::move(folder));
}

std::vector<TextView> FolderIndex::KeysIn(TextView pathKey) const {
    std::vector<TextView> keys;
    for (std::size_t start = 0; start < pathKey.size(); ++start) {
        AddPrefixes(m_relativeKeys, pathKey.substr(start), keys);
    }
    std::ranges::sort(keys);
    keys.erase(std::ranges::unique(keys).begin(), keys.end());
    return keys;
}

std::optional<TextView> FolderIndex::RelativeKeyOf(TextView path) const {
    if (m_folders.empty() || FileNameOf(path) == path) {
        return std::nullopt;
    }
    const Text pathKey = PathKey(path);
    for (auto [known, end] = m_byPath.equal_range(DriveAndFolderOf(pathKey)); known != end; ++known) {
        if (const Folder& folder = m_folders[known->second]; folder.Spelling(FileNameOf(path))) {
            return folder.relativeKey;
        }
    }
    const std::vector<TextView> keys = KeysIn(pathKey);
    return keys.empty() ? std::nullopt : std::optional(keys.front());
}

Text FolderIndex::FindByFileName(TextView path) {
    std::vector<const Folder*> candidates;
    for (const TextView key : KeysIn(PathKey(path))) {
        for (auto [known, end] = m_byRelativeKey.equal_range(key); known != end; ++known) {
            candidates.push_back(&m_folders[known->second]);
        }
    }
    std::ranges::sort(candidates, {}, &Folder::firstFileKey);

    // The disk decides, since files come and go; the indexed spelling only spares reading the folder.
    const TextView name = FileNameOf(path);
    for (const Folder* folder : candidates) {
        const Text file = ConcatPath(folder->path, folder->Spelling(name).value_or(name));
        if (IsFile(file, &m_cache)) {
            return SpelledAsOnDisk(file, &m_cache);
        }
    }
    return {};
}

}  // namespace orvi
