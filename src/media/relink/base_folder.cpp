/*
 * Works out where a stored path lies under the base folder, testing the disk where the path alone
 * does not decide.
 */
#include "media/relink/base_folder.h"

#include "platform/file_system.h"
#include "platform/path.h"

namespace orvi {

Text UnderBaseFolder(const MediaContext& context, TextView storedPath) {
    return ConcatPath(context.folders.base, storedPath);
}

Text PackSubFolder(const MediaContext& context, TextView subFolder) {
    // A save that had a collect folder stored the sub-folder as a full path, of which only the end has moved.
    if (!subFolder.empty() && !IsRelativePath(subFolder)) {
        // Tries the longest tail first: `C:\old\clips` is looked for as `old\clips`, then as
        // `clips`. If no tail is a folder, the full path is joined to the base below.
        for (std::size_t start = 1; start < subFolder.size(); ++start) {
            if (IsSeparator(subFolder[start - 1])) {
                if (Text folder = UnderBaseFolder(context, subFolder.substr(start)); IsFolder(folder)) {
                    return folder;
                }
            }
        }
    }
    return UnderBaseFolder(context, subFolder);
}

Text InBaseFolder(const MediaContext& context, TextView path, TextView subFolder) {
    return subFolder.empty() ? UnderBaseFolder(context, FileNameOf(path))
                             : JoinPath(PackSubFolder(context, subFolder), FileNameOf(path));
}

Text UnpackedPath(const MediaContext& context, TextView storedPath) {
    // A relative path is joined without a look at the disk. Any other must exist under the base,
    // or its bare file name must; otherwise it is returned unchanged.
    if (Text joined = UnderBaseFolder(context, storedPath); IsRelativePath(storedPath) || PathExists(joined)) {
        return joined;
    }
    const Text beside = InBaseFolder(context, storedPath);
    return IsFile(beside) ? beside : Text(storedPath);
}

}  // namespace orvi
