#pragma once

#include <utility>

#include "base/text.h"

namespace orvi {

/// A temporary file, which is removed with its owner.
class WorkFile {
public:
    explicit WorkFile(Text path) : m_path(std::move(path)) {}
    WorkFile(WorkFile&& other) noexcept : m_path(std::exchange(other.m_path, {})) {}
    WorkFile& operator=(WorkFile&&) = delete;
    ~WorkFile();

    const Text& Path() const { return m_path; }

private:
    Text m_path;
};

}  // namespace orvi
