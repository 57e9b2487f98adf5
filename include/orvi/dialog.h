// The open-file dialog, which the host may offer as a class. The manager shows it only to ask for a missing
// audio file of a binary project; without the class, the question counts as cancelled.
#pragma once

#include "orvi/types.h"

namespace orvi {

/// The class that the host serves through its "DllGetClassObject", or registers.
inline constexpr GUID kOpenFileDialogClassId = MakeGuid("6F3B92D4-1C57-4E08-A9B6-52D7E0C4831A");

struct IOpenFileDialog : IUnknown {
    static constexpr GUID kIid = MakeGuid("6F3B92D5-1C57-4E08-A9B6-52D7E0C4831A");

    /// [3] Lets the user pick an existing file that matches `filterPattern`, and returns when they are done.
    /// Stores the full path in `*path`, made with malloc for the manager to free, and returns S_OK; any other
    /// result counts as cancelled.
    virtual HRESULT Show(const char16_t* filterDescription, const char16_t* filterPattern, char16_t** path) = 0;

protected:
    ~IOpenFileDialog() = default;
};

}  // namespace orvi
