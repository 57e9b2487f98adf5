#include "media/search/zipped_media.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "base/saturating.h"
#include "media/free_name.h"
#include "media/search/zip_reader.h"
#include "platform/file_system.h"
#include "platform/folder_cache.h"
#include "platform/folders.h"
#include "platform/path.h"

namespace orvi {
namespace {

// An archive beside a project's files may hold far more than it weighs, so what it writes is bounded by its own
// size, and the disk is left room for everything else.
constexpr std::uint64_t kTimesArchiveSize = 100;
constexpr std::uint64_t kFreeSpaceKept = std::uint64_t{1} << 30;

std::optional<Text> ArchiveBeside(TextView path) {
    const TextView folder = DriveAndFolderOf(path);
    for (const FolderEntry& entry : ListFolder(folder)) {
        if (HasExtension(entry.name, u".zip")) {
            if (Text archive = ConcatPath(folder, entry.name); IsFile(archive)) {
                return archive;
            }
        }
    }
    return std::nullopt;
}

/// True for a file name that stays below the folder it is joined to.
bool IsSafeItemName(TextView name) {
    return name.size() < kFieldSize && UpToNul(name) == name && StaysInFolder(name) &&
           !FileNameOf(name).empty();
}

/// Deletes a folder with its contents, or as much of them as it can. A link is deleted, never followed.
void DeleteFolderTree(TextView path) {
    if (IsLink(path) || !IsFolder(path)) {
        RemoveFile(path);
        return;
    }
    for (const FolderEntry& entry : ListFolder(path)) {
        DeleteFolderTree(JoinPath(path, entry.name));
    }
    RemoveEmptyFolder(path);
}

/// Whether an item fits both in what is left of its archive's allowance and beside the space kept free.
bool Fits(std::uint64_t size, std::uint64_t allowance, std::uint64_t freeSpace) {
    return size <= allowance && freeSpace >= kFreeSpaceKept && size <= freeSpace - kFreeSpaceKept;
}

/// What an item takes of the disk: its bytes, and a block for its file and for each folder that its name may
/// make, so that an archive of deep names and tiny items is bounded too.
std::uint64_t CostOf(const ZipItem& item) {
    constexpr std::uint64_t kBlock = 4096;
    const auto folders = static_cast<std::uint64_t>(std::ranges::count_if(item.name, IsSeparator));
    return SaturatingAdd(item.size, kBlock * (folders + 1));
}

}  // namespace

ZippedMedia::ZippedMedia() : ZippedMedia(FreeSpace) {}

ZippedMedia::ZippedMedia(FreeSpaceQuery freeSpace) : m_freeSpace(std::move(freeSpace)) {}

Text ZippedMedia::Resolve(TextView path) {
    if (PathExists(path)) {
        return Text(path);
    }
    Text key = PathKey(path);
    if (!m_extractedFiles.contains(key)) {
        if (const std::optional<Text> archive = ArchiveBeside(path)) {
            // Under another spelling of its folder, the archive is still extracted once.
            key = PathKey(ConcatPath(DriveAndFolderOf(Extracted(*archive)), FileNameOf(path)));
        }
    }
    const auto extracted = m_extractedFiles.find(key);
    return extracted != m_extractedFiles.end() ? extracted->second : Text(path);
}

TextView ZippedMedia::Extracted(const Text& archive) {
    const std::optional<FileIdentity> identity = IdentityOf(archive);
    if (!identity) {
        return archive;
    }
    const auto [entry, isNew] = m_extractedArchives.try_emplace(*identity, archive);
    if (isNew) {
        ExtractZipToTemp(archive);
    }
    return entry->second;
}

void ZippedMedia::ExtractZipToTemp(TextView archive) {
    ZipReader reader(archive);
    // The folder is new and ours, so it holds only what the extraction wrote: an item need not read it to find
    // its name there in another case.
    FolderCache written;
    const std::optional<Text> folder =
        reader ? MakeNewPrivateFolder(TemporaryFolder(), SplitPath(archive).stem, &written) : std::nullopt;
    if (!folder) {
        return;
    }
    m_temporaryFolders.push_back(*folder);
    // An archive is extracted once until the clean-up, so this bounds all that the process writes from it. An
    // item that fails may have written up to its size before its file went, so it counts as well.
    std::uint64_t allowance = SaturatingMultiply(kTimesArchiveSize, FileSize(archive));
    while (const std::optional<ZipItem> next = reader.Next()) {
        const ZipItem& item = *next;  // NOLINT(bugprone-unchecked-optional-access): the condition checks it
        if (item.size == 0 || item.isLink || !IsSafeItemName(item.name) ||
            !Fits(CostOf(item), allowance, m_freeSpace(*folder))) {
            continue;
        }
        allowance -= CostOf(item);
        const Text file = JoinPath(*folder, item.name);
        if (MakeFolderWithParents(ParentOf(file), &written) && reader.ExtractTo(file, &written)) {
            m_extractedFiles[PathKey(ConcatPath(DriveAndFolderOf(archive), item.name))] =
                SpelledAsOnDisk(file, &written);
        }
    }
}

bool ZippedMedia::Holds(TextView path) {
    const std::optional<Text> archive = ArchiveBeside(path);
    if (!archive) {
        return false;
    }
    if (Text archiveKey = PathKey(*archive); archiveKey != m_listedArchive) {
        std::unordered_set<Text> names;
        ZipReader reader(*archive);
        while (const std::optional<ZipItem> next = reader.Next()) {
            const ZipItem& item = *next;  // NOLINT(bugprone-unchecked-optional-access): the condition checks it
            names.insert(PathKey(item.name));
        }
        m_listedNames = std::move(names);
        m_listedArchive = std::move(archiveKey);
    }
    return m_listedNames.contains(PathKey(FileNameOf(path)));
}

void ZippedMedia::Cleanup() {
    m_extractedArchives.clear();
    m_extractedFiles.clear();
    for (const Text& folder : m_temporaryFolders) {
        DeleteFolderTree(folder);
    }
    m_temporaryFolders.clear();
}

}  // namespace orvi
