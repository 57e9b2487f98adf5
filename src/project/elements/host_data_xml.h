// CHAPTER, PLAYLIST and the elements of the info buffers.
#pragma once

#include "base/load_budget.h"
#include "project/host_data.h"
#include "xml/node.h"
#include "xml/writer.h"

namespace orvi {

/// Reads a child of TITLE when it is one of these elements.
void ReadHostDataElement(XmlNode element, HostData& data, LoadBudget& budget);

/// Writes those of the elements that lie under TITLE.
void WriteHostData(XmlWriter& writer, const HostData& data);

/// Looks at the attributes only, whatever the element's name.
void ReadInfoBuffer(XmlNode element, HostData& data, InfoBufferKind kind);

/// Writes nothing when there is no such buffer.
void WriteInfoBuffer(XmlWriter& writer, const HostData& data, InfoBufferKind kind);

}  // namespace orvi
