/*
 * Writes messages to standard error and asks for a file through a registered dialog class.
 */
#include "platform/dialogs.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "base/task_memory.h"
#include "base/unicode.h"
#include "orvi/dialog.h"

namespace orvi {

void ShowMessageBox(TextView title, TextView message) {
    std::fputs(ToUtf8(Concat(title, u": ", message, u"\n")).c_str(), stderr);
}

Text LastSystemErrorText() {
    // Another library call can change errno, so this has to come straight after the call that
    // failed.
    return FromUtf8(std::generic_category().message(errno));
}

std::optional<Text> AskForFileToOpen(ClassFactories& classes, TextView filterDescription,
                                     TextView filterPattern) {
    const InterfacePtr<IOpenFileDialog> dialog = classes.Create<IOpenFileDialog>(kOpenFileDialogClassId);
    if (!dialog) {
        return std::nullopt;
    }
    char16_t* picked = nullptr;
    const HRESULT result = dialog->Show(Text(filterDescription).c_str(), Text(filterPattern).c_str(), &picked);
    const TaskMemory<char16_t> path(picked);
    // Another success code, such as S_FALSE, or a null path also counts as no choice.
    return result == S_OK && path ? std::optional<Text>(path.get()) : std::nullopt;
}

}  // namespace orvi
