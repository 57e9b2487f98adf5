// What a load may build for the engine, in proportion to its file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

#include "base/text.h"

namespace orvi {

/// Running out of the budget is running out of memory, with the element whose build ran out.
class BudgetExceeded : public std::bad_alloc {
public:
    explicit BudgetExceeded(TextView element) : m_element(element) {}

    TextView Element() const { return m_element; }
    const char* what() const noexcept override { return "the project needs more memory than its size allows"; }

private:
    TextView m_element;
};

/// The bytes that one load may allocate for what it hands to the engine, which keeps its copies until the load
/// is over: 256 MiB, and 16 bytes for each byte of the file. A saved project stores every value that it has, so
/// it stays far inside; only counts and copies that a file claims without paying for them come near.
class LoadBudget {
public:
    static constexpr std::uint64_t kBytes = std::uint64_t{256} << 20;
    static constexpr std::uint64_t kBytesPerFileByte = 16;

    explicit LoadBudget(std::uint64_t fileBytes = 0);

    LoadBudget(const LoadBudget&) = delete;
    LoadBudget& operator=(const LoadBudget&) = delete;

    /// Takes `bytes`; when fewer are left, throws `BudgetExceeded` for the element being built.
    void Take(std::size_t bytes);
    /// Throws as `Take` would, and takes nothing: for a whole that is then allocated piece by piece.
    void Expect(std::size_t bytes) const;

    /// Names the element that is being built while it lives; the one before it comes back afterwards.
    class ElementScope {
    public:
        ElementScope(LoadBudget* budget, TextView element);
        ElementScope(const ElementScope&) = delete;
        ElementScope& operator=(const ElementScope&) = delete;
        ~ElementScope();

    private:
        LoadBudget* m_budget;
        TextView m_previous;
    };

private:
    std::uint64_t m_left;
    TextView m_element = u"CLIP";  ///< a literal
};

}  // namespace orvi
