// What a load may build, of its project and for the engine, in proportion to its file.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <new>
#include <string_view>
#include <utility>
#include <vector>

#include "base/saturating.h"

namespace orvi {

/// Running out of the budget is running out of memory, with the element whose build ran out.
class BudgetExceeded : public std::bad_alloc {
public:
    explicit BudgetExceeded(std::string_view element) : m_element(element) {}

    /// The name of an element of the document, or of a record of a binary project.
    std::string_view Element() const { return m_element; }
    const char* what() const noexcept override { return "the project needs more memory than its size allows"; }

private:
    std::string_view m_element;
};

/// The bytes that one load may allocate for the records that it reads from its document and for what it hands
/// to the engine, which keeps its copies until the load is over: 256 MiB, and 16 bytes for each byte of the
/// file. A saved project stores every value that it has, so it stays far inside; only counts and copies that a
/// file claims without paying for them, and records that are large beside their few bytes of text, come near.
///
/// The file of a document is measured in UTF-8, the form in which it is parsed, so that a text handed in and a
/// file of either encoding get the same budget for the same project.
class LoadBudget {
public:
    static constexpr std::uint64_t kBytes = std::uint64_t{256} << 20;
    static constexpr std::uint64_t kBytesPerFileByte = 16;
    /// What the parsed document may take for each byte of its text without paying for it. A saved project's
    /// takes two or three, while one of empty elements with names of a letter takes sixteen.
    static constexpr std::uint64_t kDocumentBytesPerFileByte = 6;

    explicit LoadBudget(std::uint64_t fileBytes = 0);

    /// Exactly `bytes`. Only tests use it, to make a small input go past the budget: it is the one seam that
    /// lets them, and no load calls it.
    static LoadBudget Exactly(std::uint64_t bytes);

    // Not copied, so that what is taken is taken once; a new load moves a new budget in.
    LoadBudget(const LoadBudget&) = delete;
    LoadBudget& operator=(const LoadBudget&) = delete;
    LoadBudget(LoadBudget&&) noexcept = default;
    LoadBudget& operator=(LoadBudget&&) noexcept = default;

    /// Takes `bytes`; when fewer are left, throws `BudgetExceeded` for the element being built.
    void Take(std::size_t bytes);
    /// Throws as `Take` would, and takes nothing: for a whole that is then allocated piece by piece.
    void Expect(std::size_t bytes) const;
    /// Takes `count` items of `itemBytes`.
    void TakeItems(std::size_t count, std::size_t itemBytes) { Take(SaturatingMultiply(count, itemBytes)); }

    /// Names the element that is being built while it lives; the one before it comes back afterwards.
    class ElementScope {
    public:
        ElementScope(LoadBudget* budget, std::string_view element);
        ElementScope(const ElementScope&) = delete;
        ElementScope& operator=(const ElementScope&) = delete;
        ~ElementScope();

    private:
        LoadBudget* m_budget;
        std::string_view m_previous;
    };

private:
    struct Left {
        std::uint64_t bytes;
    };
    explicit LoadBudget(Left left) : m_left(left.bytes) {}

    std::uint64_t m_left;
    std::string_view m_element = "CLIP";  ///< a literal
};

/// Makes room in `records` for `count` more of `element`, paid for before anything is allocated. Room that is
/// left over stays for later calls, so that a list read in many small pieces still grows in steps that double.
template <class Record>
void ReserveWithin(LoadBudget& budget, std::string_view element, std::vector<Record>& records,
                   std::size_t count) {
    const std::size_t needed = SaturatingAdd(records.size(), count);
    if (needed <= records.capacity()) {
        return;
    }
    const std::size_t capacity = std::max(needed, SaturatingMultiply(records.capacity(), std::size_t{2}));
    const LoadBudget::ElementScope building(&budget, element);
    budget.TakeItems(capacity - records.capacity(), sizeof(Record));
    records.reserve(capacity);
}

/// Appends one record of `element`, paid for with the room that its list grows by.
template <class Record, class... Arguments>
Record& AppendWithin(LoadBudget& budget, std::string_view element, std::vector<Record>& records,
                     Arguments&&... arguments) {
    ReserveWithin(budget, element, records, 1);
    return records.emplace_back(std::forward<Arguments>(arguments)...);
}

}  // namespace orvi
