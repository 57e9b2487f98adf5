#include "media/search/zip_reader.h"

#include <string>
#include <utility>

#include <minizip/unzip.h>

#include "base/bytes.h"
#include "base/unicode.h"
#include "platform/code_page.h"
#include "platform/file_system.h"
#include "platform/output_file.h"

namespace orvi {
namespace {

constexpr std::size_t kChunkSize = std::size_t{64} * 1024;
constexpr uLong kEncryptedFlag = 1;
constexpr uLong kStored = 0;

// The upper half of an item's external attributes is its file mode.
constexpr uLong kFileTypeMask = 0xF000'0000;
constexpr uLong kLinkType = 0xA000'0000;

/// Archivers often write UTF-8 without saying so, and other text is hardly ever well-formed UTF-8.
Text DecodeName(std::string_view name) {
    Text text = FromUtf8(name);
    return ToUtf8(text) == name ? text : AnsiToWide(name);
}

bool ReadItemInfo(unzFile archive, unz_file_info64& info, std::span<char> name = {}) {
    return unzGetCurrentFileInfo64(archive, &info, name.data(), name.size(), nullptr, 0, nullptr, 0) == UNZ_OK;
}

bool CanUnpack(const unz_file_info64& info) {
    return (info.flag & kEncryptedFlag) == 0 &&
           (info.compression_method == kStored || info.compression_method == Z_DEFLATED);
}

}  // namespace

void ZipReader::Closer::operator()(void* archive) const {
    unzClose(archive);
}

ZipReader::ZipReader(TextView archive) : m_archive(unzOpen64(NativePath(archive).c_str())) {}

std::optional<ZipItem> ZipReader::Next() {
    unzFile archive = m_archive.get();
    const int moved = std::exchange(m_started, true) ? unzGoToNextFile(archive) : unzGoToFirstFile(archive);
    unz_file_info64 info{};
    if (moved != UNZ_OK || !ReadItemInfo(archive, info)) {
        return std::nullopt;
    }
    std::string name(info.size_filename, '\0');
    if (!ReadItemInfo(archive, info, name)) {
        return std::nullopt;
    }
    return ZipItem{DecodeName(name), info.uncompressed_size, (info.external_fa & kFileTypeMask) == kLinkType};
}

bool ZipReader::ExtractTo(TextView path, FolderCache* cache) {
    unzFile archive = m_archive.get();
    unz_file_info64 info{};
    if (!ReadItemInfo(archive, info) || !CanUnpack(info) || unzOpenCurrentFile(archive) != UNZ_OK) {
        return false;
    }
    OutputFile file(path, OutputFile::Durability::Cached, cache);
    Bytes chunk(kChunkSize);
    std::uint64_t remaining = info.uncompressed_size;
    while (remaining > 0) {
        const auto wanted = static_cast<unsigned>(std::min<std::uint64_t>(remaining, chunk.size()));
        const int count = unzReadCurrentFile(archive, chunk.data(), wanted);
        if (count <= 0) {
            break;
        }
        file.Write(ByteView(SpanOf(chunk.data(), count)));
        remaining -= static_cast<std::uint64_t>(count);
    }
    // Closing the item compares its checksum.
    return unzCloseCurrentFile(archive) == UNZ_OK && remaining == 0 && file.Commit();
}

}  // namespace orvi
