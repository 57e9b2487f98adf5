// The least that a program can do with a project file, and so the floor under every figure.
#pragma once

#include <cstdio>
#include <filesystem>

#include <fcntl.h>
#include <pugixml.hpp>
#include <unistd.h>

namespace orvi::bench {

inline bool FlushFolder(const std::filesystem::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    const bool flushed = descriptor >= 0 && fsync(descriptor) == 0;
    close(descriptor);
    return flushed;
}

/// Without indentation, and as durably as the library: a temporary file, flushed and renamed.
inline bool WriteDurably(const pugi::xml_document& document, const std::filesystem::path& path) {
    constexpr std::size_t kBufferSize = std::size_t{64} * 1024;
    const std::filesystem::path temporary = path.string() + ".new";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    char buffer[kBufferSize];
    std::setvbuf(file, buffer, _IOFBF, sizeof buffer);
    pugi::xml_writer_file writer(file);
    document.save(writer, "", pugi::format_raw);
    const bool written = std::fflush(file) == 0 && std::ferror(file) == 0 && fsync(fileno(file)) == 0;
    return std::fclose(file) == 0 && written && std::rename(temporary.c_str(), path.c_str()) == 0 &&
           FlushFolder(std::filesystem::absolute(path).parent_path());
}

}  // namespace orvi::bench
