/*
 * Keeps the files of one load in a new private folder, hands them over by name, and removes what
 * is left together with the folder; an empty path marks an owner whose folder has been moved to
 * another.
 */
#include "legacy/binary/work_folder.h"

#include "base/result.h"
#include "media/free_name.h"
#include "platform/file_system.h"
#include "platform/folders.h"
#include "platform/output_file.h"
#include "platform/path.h"

namespace orvi {

WorkFolder::WorkFolder() {
    std::optional<Text> folder = MakeNewPrivateFolder(ApplicationDataFolder(), u"orvi-import");
    if (!folder) {
        throw ResultError(E_FAIL);
    }
    m_path = std::move(*folder);
}

WorkFolder::~WorkFolder() {
    if (m_path.empty()) {
        return;
    }
    // Listing a folder takes memory, and the guard keeps a lack of it from leaving the destructor.
    Guarded([this] {
        // The files go first, since the folder can be removed only once it is empty.
        for (const FolderEntry& entry : ListFolder(m_path)) {
            RemoveFile(JoinPath(m_path, entry.name));
        }
        return RemoveEmptyFolder(m_path) ? S_OK : E_FAIL;
    });
}

void WorkFolder::Write(TextView name, ByteView bytes) const {
    if (!WriteWholeFile(JoinPath(m_path, name), bytes, OutputFile::Durability::Cached)) {
        throw ResultError(E_FAIL);
    }
}

std::string WorkFolder::Take(TextView name) const {
    const Text path = JoinPath(m_path, name);
    std::optional<std::string> bytes = ReadWholeFile(path);
    if (!bytes) {
        throw ResultError(E_FAIL);
    }
    // The file goes once its bytes are in memory, so after a failed read it stays for the
    // destructor.
    RemoveFile(path);
    return std::move(*bytes);
}

}  // namespace orvi
