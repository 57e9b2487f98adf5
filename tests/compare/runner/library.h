// The library under test, opened by its path, so that one runner drives the build of any revision.
#pragma once

#include <filesystem>
#include <memory>

#include "orvi/manager.h"

namespace orvi::compare {

class Library {
public:
    /// Throws std::runtime_error when the file is no such library.
    explicit Library(const std::filesystem::path& path);
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library();

    using Manager = std::unique_ptr<CORVIMgr, decltype(&ReleaseORVIMgr)>;
    /// A manager of the stand-in engine's media-information class; null when the library makes none.
    Manager MakeManager() const;

private:
    void* m_handle;
    decltype(&GetORVIMgrV2) m_make;
    decltype(&ReleaseORVIMgr) m_release;
};

}  // namespace orvi::compare
