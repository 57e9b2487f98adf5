#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/text.h"
#include "platform/file_system.h"

namespace orvi {

/// Media that are missing from a folder but lie in its first ZIP archive. An archive writes at most a hundred
/// times its own size, and leaves a gibibyte of the disk free; an item past that is skipped.
class ZippedMedia {
public:
    /// The bytes that can still be written on the disk of a folder.
    using FreeSpaceQuery = std::function<std::uint64_t(TextView folder)>;

    /// Asks the platform for the free space.
    ZippedMedia();
    explicit ZippedMedia(FreeSpaceQuery freeSpace);

    /// The extracted copy of a missing file, or else the path itself.
    Text Resolve(TextView path);

    /// Whether the archive has an item of the file's name.
    bool Holds(TextView path);

    /// Deletes the extraction folders; a later lookup extracts again.
    void Cleanup();

private:
    /// The archive as it was spelled when it was extracted; extracts it the first time.
    TextView Extracted(const Text& archive);
    void ExtractZipToTemp(TextView archive);

    FreeSpaceQuery m_freeSpace;
    std::map<FileIdentity, Text> m_extractedArchives;  ///< the first spelling of each
    std::unordered_map<Text, Text> m_extractedFiles;   ///< by the key of the path beside the archive
    std::vector<Text> m_temporaryFolders;

    // The many files of one template ask about the same archive.
    Text m_listedArchive;
    std::unordered_set<Text> m_listedNames;
};

}  // namespace orvi
