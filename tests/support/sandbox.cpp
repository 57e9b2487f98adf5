/*
 * Gives a test a temporary folder and points environment variables into it until the object is
 * destroyed. The constructor makes the folder and sets the variables; the destructor puts the old
 * values back and deletes the folder. The environment belongs to the whole process, so sandboxes
 * that overlap must end in reverse order.
 */
#include "support/sandbox.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace orvi::test {
namespace {

namespace fs = std::filesystem;

std::string ReadNative(const fs::path& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("cannot read " + path.string());
    }
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

}  // namespace

Sandbox::Sandbox() {
    std::string pattern = fs::temp_directory_path() / "orvi-test-XXXXXX";
    // mkdtemp replaces the X characters in the buffer itself, so `pattern` holds the real path
    // afterwards.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make " + pattern);
    }
    m_root = pattern;
    SetVariable("XDG_CONFIG_HOME", Native("config"));
    SetVariable("XDG_CONFIG_DIRS", Native("machine"));
    SetVariable("XDG_DATA_HOME", Native("data"));
    SetVariable("ORVI_PROGRAM_FILES", Native("programs"));
    SetVariable("TMPDIR", Native("tmp"));
    // The temporary folder must exist, since temp_directory_path fails on a missing one. Write
    // makes other folders as needed.
    fs::create_directory(Native("tmp"));
}

Sandbox::~Sandbox() {
    for (const auto& [name, value] : m_savedVariables) {
        if (value) {
            setenv(name.c_str(), value->c_str(), 1);
        } else {
            // No saved value means that the variable was not set, which differs from being empty.
            unsetenv(name.c_str());
        }
    }
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    fs::remove_all(m_root, ignored);
}

Text Sandbox::Write(std::string_view relative, std::string_view content) const {
    fs::create_directories(Native(relative).parent_path());
    std::ofstream(Native(relative), std::ios::binary) << content;
    return Path(relative);
}

std::string Sandbox::Read(std::string_view relative) const {
    return ReadNative(Native(relative));
}

void Sandbox::SetVariable(const std::string& name, const std::string& value) {
    const char* current = std::getenv(name.c_str());
    // try_emplace keeps the first value saved, so setting a variable twice still restores the
    // original.
    m_savedVariables.try_emplace(name, current != nullptr ? std::optional<std::string>(current) : std::nullopt);
    setenv(name.c_str(), value.c_str(), 1);
}

std::string ReadFixture(std::string_view name) {
    return ReadNative(fs::path(ORVI_FIXTURES) / name);
}

}  // namespace orvi::test
