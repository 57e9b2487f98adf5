/*
 * Opens a shared library at run time and looks up the functions that make and release its
 * managers. The constructor has to find all of them or throw, so MakeManager can call them
 * unchecked. A manager must be gone before its Library is, since its deleter points into the code
 * that the destructor unloads.
 */
#include "library.h"

#include <stdexcept>
#include <string>

#include <dlfcn.h>

#include "standin/engine/classes.h"

namespace orvi::compare {
namespace {

template <class Function>
Function Export(void* handle, const char* name) {
    void* address = dlsym(handle, name);
    if (address == nullptr) {
        throw std::runtime_error(std::string("the library does not export ") + name);
    }
    return reinterpret_cast<Function>(address);
}

}  // namespace

Library::Library(const std::filesystem::path& path) : m_handle(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {
    if (m_handle == nullptr) {
        throw std::runtime_error("cannot open " + path.string() + ": " + dlerror());
    }
    m_make = Export<decltype(m_make)>(m_handle, "GetORVIMgrV2");
    m_release = Export<decltype(m_release)>(m_handle, "ReleaseORVIMgr");
    // The first factory, which the example hosts use, must be there too.
    Export<decltype(&GetORVIMgr)>(m_handle, "GetORVIMgr");
}

Library::~Library() {
    dlclose(m_handle);
}

Library::Manager Library::MakeManager() const {
    return {m_make(nullptr, &standin::kMediaInfoClass, u"orvi-compare"), m_release};
}

}  // namespace orvi::compare
