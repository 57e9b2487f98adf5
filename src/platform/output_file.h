#pragma once

#include <memory>
#include <string_view>

#include "base/bytes.h"
#include "base/text.h"

namespace orvi {

class FolderCache;

/// Writes a file whole or not at all. The bytes go to a temporary file beside the target, and `Commit` puts it
/// in the target's place in one step. The target keeps its permissions, and a link keeps pointing at it.
/// Without a successful `Commit` the target stays as it was and nothing is left behind.
class OutputFile {
public:
    enum class Durability {
        Flushed,  ///< on the disk when `Commit` returns
        Cached,   ///< for files that can be made again
    };

    /// A `cache` learns of the file that `Commit` makes.
    explicit OutputFile(TextView path, Durability durability = Durability::Flushed,
                        FolderCache* cache = nullptr);
    ~OutputFile();

    /// A failure to open or to write is remembered and fails `Commit`.
    void Write(ByteView bytes);
    void Write(std::string_view bytes);

    [[nodiscard]] bool Commit();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

[[nodiscard]] bool WriteWholeFile(TextView path, ByteView bytes,
                                  OutputFile::Durability durability = OutputFile::Durability::Flushed);

}  // namespace orvi
