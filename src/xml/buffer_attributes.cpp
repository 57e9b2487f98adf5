#include "xml/buffer_attributes.h"

#include <algorithm>

#include "base/base64.h"
#include "base/number_text.h"
#include "base/unicode.h"

namespace orvi {

Bytes ReadBuffer(XmlNode element, const BufferAttributes& names) {
    const std::int32_t declaredSize = ParseInt(element.FindAttribute(names.sizeName).Value());
    if (declaredSize <= 0) {
        return {};
    }
    Bytes bytes = Base64Decode(FromUtf8(element.FindAttribute(names.dataName).Value()));
    bytes.resize(std::min(bytes.size(), static_cast<std::size_t>(declaredSize)));
    return bytes;
}

void WriteBuffer(XmlWriter& writer, const BufferAttributes& names, ByteView bytes) {
    writer.SetNumericAttribute(names.sizeName, bytes.size());
    writer.Attribute(names.dataName, Base64Encode(bytes));
}

}  // namespace orvi
