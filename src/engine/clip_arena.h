#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <memory_resource>
#include <span>
#include <string_view>
#include <type_traits>

#include "base/bytes.h"
#include "base/load_budget.h"
#include "base/saturating.h"
#include "base/text.h"

namespace orvi {

/// Owns all that the pointers of one engine record reach, and frees it at once. What a load hands to the engine
/// in it counts against the load's budget.
class ClipArena {
public:
    explicit ClipArena(LoadBudget* budget = nullptr) : m_budget(budget) {}
    ClipArena(const ClipArena&) = delete;
    ClipArena& operator=(const ClipArena&) = delete;

    /// `count` zeroed items; the span's data is null for none.
    template <class T>
        requires std::is_trivially_copyable_v<T>
    std::span<T> MakeArray(std::size_t count) {
        if (count == 0) {
            return {};
        }
        Take(SaturatingMultiply(count, sizeof(T)));
        T* items = std::pmr::polymorphic_allocator<T>(&m_memory).allocate(count);
        std::uninitialized_value_construct_n(items, count);
        return {items, count};
    }

    template <class T>
    T& Make() {
        return MakeArray<T>(1).front();
    }

    /// A terminated copy; never null.
    char16_t* CopyText(TextView text) { return Terminated(text); }
    char* CopyText(std::string_view text) { return Terminated(text); }

    /// A copy aligned for any type; null for no bytes. Zeros follow it, so a script in it always ends.
    std::uint8_t* CopyBytes(ByteView bytes) {
        if (bytes.empty()) {
            return nullptr;
        }
        const std::size_t size = bytes.size() + 2 * sizeof(char16_t);
        Take(size);
        auto* copy = static_cast<std::uint8_t*>(m_memory.allocate(size, alignof(std::max_align_t)));
        std::fill(std::copy(bytes.begin(), bytes.end(), copy), copy + size, std::uint8_t{0});
        return copy;
    }

    /// Fails now when `bytes` more would not fit the budget; for a whole that is then made piece by piece.
    void Expect(std::size_t bytes) const {
        if (m_budget != nullptr) {
            m_budget->Expect(bytes);
        }
    }

    /// Lays what goes past the budget to `element` while the scope lives.
    [[nodiscard]] LoadBudget::ElementScope Building(std::string_view element) { return {m_budget, element}; }

private:
    void Take(std::size_t bytes) {
        if (m_budget != nullptr) {
            m_budget->Take(bytes);
        }
    }

    template <class Char>
    Char* Terminated(std::basic_string_view<Char> text) {
        const std::span<Char> copy = MakeArray<Char>(text.size() + 1);
        text.copy(copy.data(), text.size());
        return copy.data();
    }

    LoadBudget* m_budget;
    std::pmr::monotonic_buffer_resource m_memory{std::pmr::new_delete_resource()};
};

}  // namespace orvi
