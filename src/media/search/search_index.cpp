#include "media/search/search_index.h"

#include "media/search/collect_folder.h"
#include "media/search/folder_index.h"
#include "media/search/zipped_media.h"
#include "platform/file_system.h"
#include "platform/path.h"

namespace orvi {
namespace {

struct MediaSearchIndex {
    FolderIndex folders;
    CollectFolder collectFolder;
    ZippedMedia zipped;
};

MediaSearchIndex& Index() {
    static MediaSearchIndex index;
    return index;
}

}  // namespace

void SetSearchFolders(std::span<const Text> folders) {
    Index().folders = FolderIndex(folders);
}

void SetCollectFolder(TextView folder) {
    Index().collectFolder = CollectFolder(folder);
}

bool IsIndexedMedia(TextView path) {
    return Index().folders.RelativeKeyOf(path).has_value();
}

std::optional<Text> FindIndexedMedia(TextView path) {
    const std::optional<TextView> key = Index().folders.RelativeKeyOf(path);
    if (!key) {
        return std::nullopt;
    }
    return Index().collectFolder.MakeUniqueDestination(*key);
}

Text FindByFileName(TextView path) {
    return Index().folders.FindByFileName(path);
}

bool IsValidFile(TextView path) {
    return !ExtensionOf(path).empty() && PathExists(path);
}

Text ResolveZippedMedia(TextView path) {
    return Index().zipped.Resolve(path);
}

bool ZipHoldsFile(TextView path) {
    return Index().zipped.Holds(path);
}

void CleanupTempFolders() {
    Index().zipped.Cleanup();
}

}  // namespace orvi
