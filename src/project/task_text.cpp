/*
 * Collects text in one growing block, then releases that block to the caller and starts again
 * empty. Every growth goes through Resize, and a failed append blocks all later ones.
 */
#include "project/task_text.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace orvi {
namespace {

// The host is told the size in 32 bits.
constexpr std::size_t kMaxLength = std::numeric_limits<std::uint32_t>::max() / sizeof(char16_t);

}  // namespace

void TaskText::Append(TextView text) noexcept {
    const std::size_t length = m_length + text.size();
    // Growth reserves half as much again, so needing 100 units allocates 150 and most short
    // appends need no reallocation.
    m_isWhole = m_isWhole && length <= kMaxLength && (length <= m_capacity || Resize(length + length / 2));
    if (m_isWhole) {
        std::copy(text.begin(), text.end(), m_units.get() + m_length);
        m_length = length;
    }
}

bool TaskText::HandOut(char16_t*& text, std::uint32_t& bytes) noexcept {
    // The terminator is counted in the size: "ab" hands out 6 bytes, and an empty text 2.
    Append(TextView(u"\0", 1));
    if (!m_isWhole) {
        return false;
    }
    // The length is at least 1 here, so realloc is never asked for zero bytes.
    Resize(m_length);  // Where this fails, the host merely gets more room than it needs.
    text = m_units.release();
    bytes = static_cast<std::uint32_t>(m_length * sizeof(char16_t));
    *this = TaskText();
    return true;
}

bool TaskText::Resize(std::size_t capacity) noexcept {
    char16_t* const units = m_units.release();
    auto* const resized = static_cast<char16_t*>(std::realloc(units, capacity * sizeof(char16_t)));
    if (resized == nullptr) {
        // A failed realloc leaves the old block allocated, so it must be owned again.
        m_units.reset(units);
        return false;
    }
    m_units.reset(resized);
    m_capacity = capacity;
    return true;
}

}  // namespace orvi
