#pragma once

#include <cstddef>
#include <cstdint>

#include "base/task_memory.h"
#include "base/text.h"

namespace orvi {

/// A text that grows in the task memory that the host will get, so that a long one is never held twice.
class TaskText {
public:
    /// A failure to grow is remembered and fails `HandOut`.
    void Append(TextView text) noexcept;

    /// Gives up the text, terminated, with its size in bytes. False, with both left alone, when it is not
    /// whole.
    [[nodiscard]] bool HandOut(char16_t*& text, std::uint32_t& bytes) noexcept;

private:
    bool Resize(std::size_t capacity) noexcept;

    TaskMemory<char16_t> m_units;
    std::size_t m_length = 0;
    std::size_t m_capacity = 0;
    bool m_isWhole = true;
};

}  // namespace orvi
