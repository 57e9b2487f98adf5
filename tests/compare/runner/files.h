// The files of a scenario's folder, to tell which it wrote.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "record.h"

namespace orvi::compare {

struct FileState {
    std::uintmax_t size;
    std::uint64_t hash;  ///< of the content with the folder's path written as $WORK

    friend bool operator==(const FileState&, const FileState&) = default;
};

using Files = std::map<std::string, FileState>;  ///< by path relative to the folder

/// FNV-1a, which is the same on every machine.
std::uint64_t HashOf(std::string_view bytes);
std::string HexHash(std::uint64_t hash);

Files FilesBelow(const std::filesystem::path& folder, const Record& record);

/// A line for each file that is new ("+"), changed ("~") or gone ("-"), with its size and hash.
std::string Changes(const Files& before, const Files& after);

}  // namespace orvi::compare
