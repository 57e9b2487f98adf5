/*
 * Takes a snapshot of a folder as path, size and hash, and compares two snapshots to list what was
 * added, changed or removed between them.
 */
#include "files.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace orvi::compare {
namespace {

namespace fs = std::filesystem;

std::string Line(char change, const std::string& path, const FileState& state) {
    return std::string(1, change) + ' ' + path + ' ' + std::to_string(state.size) + " bytes " +
           HexHash(state.hash) + '\n';
}

}  // namespace

std::uint64_t HashOf(std::string_view bytes) {
    std::uint64_t hash = 0xCBF29CE484222325;
    // The cast matters where char is signed: byte 0xE9 would otherwise widen to a negative number
    // and flip the upper bits too. Empty input returns the start value.
    for (const char byte : bytes) {
        hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001B3;
    }
    return hash;
}

std::string HexHash(std::uint64_t hash) {
    char text[24];
    // Sixteen digits with leading zeros and the final null take 17 of the 24 bytes.
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

Files FilesBelow(const fs::path& folder, const Record& record) {
    Files files;
    // With the error code a folder that can't be opened gives an empty map instead of an
    // exception.
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
        if (entry->is_regular_file(error)) {
            std::ifstream file(entry->path(), std::ios::binary);
            std::ostringstream content;
            content << file.rdbuf();
            const std::string clean = record.Clean(content.str());
            // Size and hash both come from the cleaned text, so the size may differ from that on
            // disk.
            files[entry->path().lexically_relative(folder).generic_string()] = {clean.size(), HashOf(clean)};
        }
    }
    return files;
}

std::string Changes(const Files& before, const Files& after) {
    std::string lines;
    for (const auto& [path, state] : after) {
        const auto old = before.find(path);
        if (old == before.end()) {
            lines += Line('+', path, state);
        } else if (old->second != state) {
            lines += Line('~', path, state);
        }
    }
    // Removed files follow all others and show their old size and hash.
    for (const auto& [path, state] : before) {
        if (!after.contains(path)) {
            lines += Line('-', path, state);
        }
    }
    return lines;
}

}  // namespace orvi::compare
