// How a test watches and steers a module: through two environment variables, which outlive its unloading.
//
// $ORVI_STANDIN_JOURNAL names a file that gets a line for each load, call and unload. $ORVI_STANDIN_SETTINGS
// holds one setting per line, its fields separated by tabs. Without them a module simply works.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "orvi/types.h"

namespace orvi::standin {

/// The file that this module was loaded from.
const char* ModulePath();

/// The remaining fields of each setting that begins with `name` and `subject`.
std::vector<std::vector<std::string>> Settings(std::string_view name, std::string_view subject);

/// True when the module is to make nothing, as if it were not installed.
bool IsAbsent();

/// An argument as the journal shows it.
std::string Describe(std::string_view text);
std::string Describe(std::u16string_view text);
std::string Describe(double number);

namespace detail {

bool HasJournal();
void Record(std::string_view event);
bool MustFail(std::string_view operation);

}  // namespace detail

/// Writes a call into the journal. E_FAIL when a setting makes the operation fail, else S_OK.
template <class... Arguments>
HRESULT Note(std::string_view operation, const Arguments&... arguments) {
    if (detail::HasJournal()) {
        detail::Record((std::string(operation) + ... + (" " + Describe(arguments))));
    }
    return detail::MustFail(operation) ? E_FAIL : S_OK;
}

/// The body of an export that makes an object.
template <class Object, class... Arguments>
Object* Create(std::string_view exportName, const Arguments&... arguments) {
    return Failed(Note(exportName, arguments...)) || IsAbsent() ? nullptr : new Object;
}

/// The body of the export that takes it back.
template <class Object, class Interface>
void Destroy(std::string_view exportName, Interface* object) {
    Note(exportName);
    delete static_cast<Object*>(object);
}

}  // namespace orvi::standin
