// A blob item with a known layout is stored as nested attributes, entry after entry. Any other has no content.
#pragma once

#include "orvi/engine/clip_attributes.h"
#include "timeline/attribute.h"

namespace orvi {

/// Adds nothing when the blob does not have the size of its layout and count.
void KeyframeBlobFromEngine(ORVI_ATTRIBUTE_PARAM_EX& blob, IKelvoClipAttributes& object, const GUID& key);

/// The item that counts the entries must be set already. No blob is set for a count that the nested attributes
/// cannot fill.
void KeyframeBlobToEngine(const ORVI_ATTRIBUTE_PARAM_EX& blob, IKelvoClipAttributes& object, const GUID& key);

}  // namespace orvi
