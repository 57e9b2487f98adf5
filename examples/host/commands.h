// Each command throws std::runtime_error with one line for the user when it fails.
#pragma once

#include <filesystem>
#include <ostream>

namespace orvi::example {

void Show(const std::filesystem::path& project, std::ostream& out);
void Resave(const std::filesystem::path& from, const std::filesystem::path& to, std::ostream& out);

}  // namespace orvi::example
