#pragma once

#include <string>
#include <utility>

#include "base/bytes.h"
#include "base/text.h"

namespace orvi {

/// The temporary files of one load, which go with their owner. They lie in a new private folder below the
/// application data, so no other manager shares their names and nobody can have put a link there.
/// Every failure throws `ResultError(E_FAIL)`.
class WorkFolder {
public:
    WorkFolder();
    WorkFolder(WorkFolder&& other) noexcept : m_path(std::exchange(other.m_path, {})) {}
    WorkFolder& operator=(WorkFolder&&) = delete;
    ~WorkFolder();

    void Write(TextView name, ByteView bytes) const;
    /// Reads a file and removes it.
    std::string Take(TextView name) const;

private:
    Text m_path;
};

}  // namespace orvi
