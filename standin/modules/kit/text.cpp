/*
 * Converts text and paths and reads whole files, giving an empty result for malformed text or a
 * path that is no regular file.
 */
#include "standin/modules/kit/text.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace orvi::standin {

std::u16string FromUtf8(std::string_view text) {
    try {
        return std::filesystem::path(text).u16string();
    } catch (const std::filesystem::filesystem_error&) {
        return {};
    }
}

std::string NativePath(std::u16string_view path) {
    std::string native = ToUtf8(path);
    std::replace(native.begin(), native.end(), '\\', '/');
    return native;
}

std::optional<std::string> ReadFile(const std::string& path) {
    std::error_code ignored;
    // The overload with an error code answers false for a missing path instead of throwing.
    if (!std::filesystem::is_regular_file(path, ignored)) {
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

}  // namespace orvi::standin
