/*
 * Builds tagged chunks as byte strings, where nesting means placing finished chunks in the body of
 * another. ChunkOf writes the header for all of them, so a change there changes every piece.
 * BinaryProject does not wrap its pieces but puts them side by side after an empty first chunk.
 */
#include "support/binary_project.h"

#include "base/bytes.h"
#include "platform/code_page.h"

namespace orvi::test {
namespace {

// The nine fields take the tags right after the record's own, so 0x2800 leads to 0x2801 through
// 0x2809.
std::string AudioRecord(int tag, const AudioChunk& audio) {
    return ChunkOf(tag, AnsiChunk(tag + 1, audio.path) + NumberChunk(tag + 2, audio.begin) +
                            NumberChunk(tag + 3, audio.end) + NumberChunk(tag + 4, audio.in) +
                            NumberChunk(tag + 5, audio.out) + NumberChunk(tag + 6, audio.fadeFlags) +
                            NumberChunk(tag + 7, audio.gain) + NumberChunk(tag + 8, audio.fadeIn) +
                            NumberChunk(tag + 9, audio.fadeOut));
}

}  // namespace

std::string BinaryProject(std::string_view chunks) {
    return ChunkOf(0xFF00, {}).append(chunks);
}

std::string ChunkOf(int tag, std::string_view body) {
    // Two bytes of tag, then four of body length without the header; on a little-endian machine
    // tag 0x2111 with 4 bytes gives 11 21 04 00 00 00. The cast keeps the upper bits of a tag out
    // of the length.
    const std::uint64_t header = static_cast<std::uint16_t>(tag) | std::uint64_t{body.size()} << 16;
    return std::string(reinterpret_cast<const char*>(&header), 6).append(body);
}

std::string AnsiChunk(int tag, TextView text) {
    return ChunkOf(tag, WideToAnsi(text) + '\0');
}

std::string WideChunk(int tag, TextView text) {
    const Bytes bytes = TextToBytes(text);
    return ChunkOf(tag, std::string(bytes.begin(), bytes.end()));
}

std::string LibraryChunk(std::initializer_list<TextView> paths) {
    std::string items;
    for (const TextView path : paths) {
        items += ChunkOf(0x6100, WideChunk(0x6101, path));
    }
    return ChunkOf(0x6000, items);
}

std::string SceneChunk(TextView path, Time in, Time out, std::string_view more) {
    return ChunkOf(0x2000, AnsiChunk(0x2004, path) + NumberChunk(0x2006, in) + NumberChunk(0x2007, out) +
                               NumberChunk(0x2009, in) + NumberChunk(0x200A, out) + std::string(more));
}

std::string ColorSceneChunk(std::uint32_t color, Time length) {
    // This makes 89 bytes: 6 for the scene's header, 7 for the empty path, 4 x 14 for the times
    // and 2 x 10 for the numbers.
    return SceneChunk({}, 0, length, NumberChunk(0x2008, 4) + NumberChunk(0x200B, color));
}

std::string FlagsChunk(std::uint32_t flags) {
    return NumberChunk(0x2003, flags);
}

std::string SpeedChunk(float ratio) {
    return ChunkOf(0x2900, NumberChunk(0x2904, ratio));
}

std::string EffectChunk(int number, Time end) {
    return ChunkOf(0x2110, NumberChunk(0x2111, number) + NumberChunk(0x211A, end));
}

std::string AudioChunk::AsEntry() const {
    return AudioRecord(0x2800, *this);
}

std::string AudioChunk::AsAddedSound() const {
    // An entry carries no index, so two default ones fill the places before this one.
    return FlagsChunk(1U << 26) + AudioChunk{}.AsEntry() + AudioChunk{}.AsEntry() + AsEntry();
}

std::string AudioChunk::AsClip() const {
    return AudioRecord(0x5000, *this);
}

}  // namespace orvi::test
