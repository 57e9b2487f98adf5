// A ZIP archive of one item, the same bytes on every run.
#pragma once

#include <filesystem>
#include <string_view>

namespace orvi::compare {

/// Throws std::runtime_error when the archive cannot be written.
void WriteZipArchive(const std::filesystem::path& archive, std::string_view item, std::string_view content);

}  // namespace orvi::compare
