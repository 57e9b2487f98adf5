// Scripts, buffers and lists on their way to and from a module, whose counts and sizes are not trusted.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "base/bytes.h"
#include "base/text.h"
#include "orvi/modules/listed_file.h"

namespace orvi {

// Far beyond what a sound module reports.
inline constexpr std::uint32_t kMaxModuleBufferSize = 256 * 1024 * 1024;
inline constexpr std::int32_t kMaxModuleCount = 100'000;

/// A count that cannot be true counts as none.
constexpr std::int32_t CheckedCount(std::int32_t count) {
    return count > 0 && count <= kMaxModuleCount ? count : 0;
}

/// Every byte of a script, as the terminated text that a module expects.
inline Text TerminatedScript(ByteView script) {
    Text text((script.size() + 1) / sizeof(char16_t), u'\0');
    if (!script.empty()) {
        std::memcpy(text.data(), script.data(), script.size());
    }
    return text;
}

/// Has `read(buffer, &size)` fill a buffer of the size that the module has announced.
template <class Read>
std::optional<Bytes> FillModuleBuffer(std::uint32_t size, Read read) {
    if (size > kMaxModuleBufferSize) {
        return std::nullopt;
    }
    Bytes buffer(size);
    if (size > 0 && (Failed(read(buffer.data(), &size)) || size > buffer.size())) {
        return std::nullopt;
    }
    buffer.resize(size);
    return buffer;
}

/// Calls `read(buffer, &size)` for the size and then for the bytes. Nothing when it fails or has none.
template <class Read>
std::optional<Bytes> ReadModuleBuffer(Read read) {
    std::uint32_t size = 0;
    if (Failed(read(nullptr, &size)) || size == 0) {
        return std::nullopt;
    }
    return FillModuleBuffer(size, read);
}

/// Calls `read(files, &count)`, which is true on success, for the count and then for the files.
template <class Read>
std::vector<ListedFile> ReadModuleFileList(Read read) {
    std::int32_t count = 0;
    if (!read(nullptr, &count) || CheckedCount(count) == 0) {
        return {};
    }
    std::vector<ListedFile> files(static_cast<std::size_t>(count));
    if (!read(files.data(), &count)) {
        return {};
    }
    files.resize(std::min(files.size(), static_cast<std::size_t>(CheckedCount(count))));
    return files;
}

}  // namespace orvi
