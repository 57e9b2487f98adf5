#pragma once

#include <optional>

#include "base/text.h"
#include "platform/classes.h"

namespace orvi {

/// A line on standard error.
void ShowMessageBox(TextView title, TextView message);

/// The system's text for the last error of this thread.
Text LastSystemErrorText();

/// Lets the user pick an existing file through the dialog class that the host registered; without one the
/// dialog counts as cancelled.
std::optional<Text> AskForFileToOpen(ClassFactories& classes, TextView filterDescription,
                                     TextView filterPattern);

}  // namespace orvi
