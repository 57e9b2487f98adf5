// A block of bytes stored as two attributes: its size, and then its Base64 text.
#pragma once

#include <string_view>

#include "base/bytes.h"
#include "xml/node.h"
#include "xml/writer.h"

namespace orvi {

struct BufferAttributes {
    std::string_view sizeName;
    std::string_view dataName;
};

/// Takes the attributes in any order. The declared size only ever cuts the data; a missing or negative one is
/// 0.
Bytes ReadBuffer(XmlNode element, const BufferAttributes& names);

void WriteBuffer(XmlWriter& writer, const BufferAttributes& names, ByteView bytes);

}  // namespace orvi
