#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "base/text.h"

namespace orvi {

class FolderCache;

struct ZipItem {
    Text name;  ///< as the archive has it: it may be absolute or lead upwards
    std::uint64_t size = 0;
    bool isLink = false;
};

/// Reads the items of a ZIP archive one after the other.
class ZipReader {
public:
    explicit ZipReader(TextView archive);

    /// False when the archive could not be opened.
    explicit operator bool() const { return m_archive != nullptr; }

    /// Moves on to the next item; nothing after the last one, or where the archive is damaged.
    std::optional<ZipItem> Next();

    /// Streams the current item into a file. An item that is damaged, encrypted or not of its declared size
    /// leaves no file. A `cache` learns of the file.
    bool ExtractTo(TextView path, FolderCache* cache = nullptr);

private:
    struct Closer {
        void operator()(void* archive) const;
    };

    std::unique_ptr<void, Closer> m_archive;
    bool m_started = false;
};

}  // namespace orvi
