// Reads a project document into the state. `XmlTree::ParseText` makes the document from a text.
#pragma once

#include "base/load_budget.h"
#include "host/host_link.h"
#include "orvi/types.h"
#include "project/project_state.h"
#include "xml/tree.h"

namespace orvi {

/// Fails for a version that is too new and when the host refuses the project; a document without PROJECT
/// succeeds and adds nothing. The tree is used up: only a project that was read leaves its skeleton in the
/// state. The state's budget starts over for the size of the document, and pays for what is read; past it,
/// `BudgetExceeded` is thrown.
HRESULT ReadProjectDocument(ProjectState& state, const HostLink& host, XmlTree tree);

/// Reads as above within `budget`, which a test makes small; a load always measures its document.
HRESULT ReadProjectDocument(ProjectState& state, const HostLink& host, XmlTree tree, LoadBudget budget);

/// Takes the key-frame setting buffer from the last child of the PROJECT that was read.
void ReadKeyframeSetting(ProjectState& state);

}  // namespace orvi
