#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/text.h"

namespace orvi::test {

/// A fresh folder for one test. While it lives, the user's configuration, application data, program files and
/// temporary folder lie inside it (config/, machine/, data/, programs/, tmp/), so tests share nothing.
class Sandbox {
public:
    Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;
    ~Sandbox();

    std::filesystem::path Native(std::string_view relative = {}) const { return m_root / relative; }

    /// The path as the library takes it; without an argument, the sandbox with a trailing separator.
    Text Path(std::string_view relative = {}) const { return Native(relative).u16string(); }

    /// Writes a file, with the folders above it, and gives its path.
    Text Write(std::string_view relative, std::string_view content = "x") const;
    std::string Read(std::string_view relative) const;

    /// Sets an environment variable until the sandbox goes.
    void SetVariable(const std::string& name, const std::string& value);

private:
    std::filesystem::path m_root;
    std::map<std::string, std::optional<std::string>> m_savedVariables;
};

/// A file of tests/fixtures/.
std::string ReadFixture(std::string_view name);

}  // namespace orvi::test
