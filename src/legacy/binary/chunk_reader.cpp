#include "legacy/binary/chunk_reader.h"

#include "platform/code_page.h"

namespace orvi {
namespace {

constexpr std::size_t kHeaderSize = sizeof(std::uint16_t) + sizeof(std::uint32_t);

/// The bytes of a stored path, without its terminator.
constexpr std::size_t kMaxPathSize = 263;

}  // namespace

std::optional<Chunk> LegacyChunkReader::Next() {
    if (m_rest.size() < kHeaderSize) {
        return std::nullopt;
    }
    Chunk chunk;
    std::uint32_t length = 0;
    ReadValue(chunk.tag, m_rest);
    ReadValue(length, m_rest.subspan(sizeof chunk.tag));

    chunk.whole = m_rest.first(kHeaderSize + std::min<std::size_t>(length, m_rest.size() - kHeaderSize));
    chunk.body = chunk.whole.subspan(kHeaderSize);
    m_rest = m_rest.subspan(chunk.whole.size());
    return chunk;
}

void ReadValue(FieldText& path, ByteView body) {
    const std::string_view text(reinterpret_cast<const char*>(body.data()),
                                std::min(body.size(), kMaxPathSize));
    path = AnsiToWide(UpToNul(text));
}

}  // namespace orvi
