// Blocks of bytes, and the wide texts that some of them hold.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/text.h"

namespace orvi {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

/// A block from outside; null counts as empty whatever the size.
inline ByteView ViewOf(const void* data, std::size_t size) {
    return data != nullptr ? ByteView(static_cast<const std::uint8_t*>(data), size) : ByteView();
}

/// An array from outside; null counts as empty whatever the count, and so does a negative count.
template <class T, class Count>
std::span<T> SpanOf(T* items, Count count) {
    return items != nullptr && count > 0 ? std::span<T>(items, static_cast<std::size_t>(count))
                                         : std::span<T>();
}

inline Bytes ToBytes(ByteView bytes) {
    return {bytes.begin(), bytes.end()};
}

/// The units of a text, followed by a terminator.
Bytes TextToBytes(TextView text);

/// The UTF-16 text that a block holds, up to its terminator or the end of the block.
Text BytesToText(ByteView bytes);

}  // namespace orvi
