// Tells the host which element took a load past its budget.
#pragma once

#include "base/load_budget.h"
#include "base/unicode.h"
#include "host/host_link.h"

namespace orvi {

/// Runs a step of reading or building, and names to the host the element that went past the load's budget
/// before the operation fails as one that ran out of memory.
template <class Step>
auto WithinBudget(const HostLink& host, Step step) {
    try {
        return step();
    } catch (const BudgetExceeded& exceeded) {
        host.ReportToHost(HostNotice_ProjectTooLarge, FromUtf8(exceeded.Element()));
        throw;
    }
}

}  // namespace orvi
