#include "base/load_budget.h"

#include "base/saturating.h"

namespace orvi {

LoadBudget::LoadBudget(std::uint64_t fileBytes)
    : m_left(SaturatingAdd(kBytes, SaturatingMultiply(fileBytes, kBytesPerFileByte))) {}

LoadBudget LoadBudget::Exactly(std::uint64_t bytes) {
    return LoadBudget(Left{bytes});
}

void LoadBudget::Take(std::size_t bytes) {
    Expect(bytes);
    m_left -= bytes;
}

void LoadBudget::Expect(std::size_t bytes) const {
    if (bytes > m_left) {
        throw BudgetExceeded(m_element);
    }
}

LoadBudget::ElementScope::ElementScope(LoadBudget* budget, std::string_view element)
    : m_budget(budget), m_previous(budget != nullptr ? budget->m_element : std::string_view()) {
    if (m_budget != nullptr) {
        m_budget->m_element = element;
    }
}

LoadBudget::ElementScope::~ElementScope() {
    if (m_budget != nullptr) {
        m_budget->m_element = m_previous;
    }
}

}  // namespace orvi
