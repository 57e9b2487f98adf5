// A binary project is a stream of chunks: a 16-bit tag, a 32-bit length and that many bytes, all little-endian.
// The bytes are a field, or the chunks of a record.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string_view>
#include <type_traits>

#include "base/bytes.h"
#include "base/text.h"

namespace orvi {

struct Chunk {
    std::uint16_t tag = 0;
    ByteView body;
    ByteView whole;  ///< the header and the body
};

/// Walks a file or the body of a record. A chunk that claims more than is left ends where its parent does.
class LegacyChunkReader {
public:
    explicit LegacyChunkReader(ByteView bytes) : m_rest(bytes) {}
    explicit LegacyChunkReader(std::string_view bytes) : m_rest(ViewOf(bytes.data(), bytes.size())) {}

    /// Nothing once no whole header is left.
    std::optional<Chunk> Next();

    /// For `for (const Chunk& chunk : LegacyChunkReader(body))`, which reads each chunk once.
    class Iterator {
    public:
        explicit Iterator(LegacyChunkReader& reader) : m_reader(&reader), m_chunk(reader.Next()) {}

        const Chunk& operator*() const { return *m_chunk; }  // NOLINT(bugprone-unchecked-optional-access)
        void operator++() { m_chunk = m_reader->Next(); }
        bool operator==(std::default_sentinel_t) const { return !m_chunk; }

    private:
        LegacyChunkReader* m_reader;
        std::optional<Chunk> m_chunk;
    };

    Iterator begin() { return Iterator(*this); }
    static std::default_sentinel_t end() { return {}; }

private:
    ByteView m_rest;
};

/// A number takes as many bytes as it has room for, and keeps its own where the field is shorter.
template <class Number>
    requires std::is_arithmetic_v<Number>
void ReadValue(Number& number, ByteView body) {
    static_assert(std::endian::native == std::endian::little);
    std::copy_n(body.begin(), std::min(body.size(), sizeof number), reinterpret_cast<std::uint8_t*>(&number));
}

/// A fixed field takes UTF-16 text.
template <std::size_t N>
void ReadValue(char16_t (&field)[N], ByteView body) {
    WriteField(field, BytesToText(body));
}

/// A path of the storyboard is ANSI text.
void ReadValue(FieldText& path, ByteView body);

/// A row of the table that describes a record.
template <class Record>
struct ChunkField {
    std::uint16_t tag;
    void (*read)(Record& record, ByteView body);
};

/// Reads a chunk as its row says, and skips one without a row. The rows' tags count from `firstTag`.
template <class Record, std::size_t N>
void ReadChunk(const Chunk& chunk, const ChunkField<Record> (&table)[N], Record& record,
               std::uint16_t firstTag = 0) {
    for (const ChunkField<Record>& field : table) {
        if (firstTag + field.tag == chunk.tag) {
            field.read(record, chunk.body);
        }
    }
}

/// The chunks may come in any order, and one that is repeated overwrites.
template <class Record, std::size_t N>
void ReadRecord(ByteView body, const ChunkField<Record> (&table)[N], Record& record,
                std::uint16_t firstTag = 0) {
    for (const Chunk& chunk : LegacyChunkReader(body)) {
        ReadChunk(chunk, table, record, firstTag);
    }
}

/// For a row whose chunk is the value of a member.
template <auto Member>
inline constexpr auto kValue = [](auto& record, ByteView body) { ReadValue(record.*Member, body); };

/// For a row whose chunk holds further fields of the same record.
template <const auto& Table>
inline constexpr auto kBlock = [](auto& record, ByteView body) { ReadRecord(body, Table, record); };

}  // namespace orvi
