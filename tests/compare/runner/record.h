// What one scenario saw, as text. The scenario's folder is written as $WORK, so that runs in other folders
// give the same bytes.
#pragma once

#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvi::compare {

class Record {
public:
    Record(const std::filesystem::path& file, const std::filesystem::path& work);

    /// Written at once, so that what came before a crash is kept.
    Record& operator<<(std::string_view text);
    Record& operator<<(char c) { return *this << std::string_view(&c, 1); }
    Record& operator<<(long long number) { return *this << std::string_view(std::to_string(number)); }

    /// From now on `text` is written as `name`.
    void Hide(std::string text, std::string name) { m_hidden.emplace_back(std::move(text), std::move(name)); }

    /// The text with the folder, in either form of separator, and what is hidden replaced.
    std::string Clean(std::string text) const;

private:
    std::ofstream m_file;
    std::vector<std::pair<std::string, std::string>> m_hidden;
};

/// A local time as a project stores it: "2024/ 3/ 5  9: 7: 2".
std::string DateText(std::time_t seconds);

/// A result code as eight hexadecimal digits.
std::string Hex(std::uint32_t code);

}  // namespace orvi::compare
