/*
 * Converts the constant `ORVI_PRODUCT_VERSION` from UTF-8 to text.
 */
#include "platform/product_version.h"

#include "base/unicode.h"

namespace orvi {

Text GetModuleProductVersion() {
    return FromUtf8(ORVI_PRODUCT_VERSION);
}

}  // namespace orvi
