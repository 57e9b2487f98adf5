/*
 * Copies UTF-16 units to and from byte blocks, in the machine's own byte order.
 */
#include "base/bytes.h"

#include <cstring>

namespace orvi {

Bytes TextToBytes(TextView text) {
    // The extra unit stays zero and is the terminator.
    Bytes bytes((text.size() + 1) * sizeof(char16_t));
    if (!text.empty()) {
        std::memcpy(bytes.data(), text.data(), text.size() * sizeof(char16_t));
    }
    return bytes;
}

Text BytesToText(ByteView bytes) {
    // An odd last byte is dropped.
    Text text(bytes.size() / sizeof(char16_t), u'\0');
    if (!text.empty()) {
        std::memcpy(text.data(), bytes.data(), text.size() * sizeof(char16_t));
    }
    text.resize(UpToNul<char16_t>(text).size());
    return text;
}

}  // namespace orvi
