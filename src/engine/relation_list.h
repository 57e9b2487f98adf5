// The host names linked and grouped clips by track and position, so a clip that a load leaves out shifts them.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "base/bytes.h"

namespace orvi {

/// Notes the clips that a build leaves out, and brings the host's relation list in line with them.
class RelationListFixer {
public:
    /// A negative position is ignored.
    void AddDroppedObject(std::int32_t track, std::int32_t position);

    /// Where a clip lies now; nothing for one that was dropped.
    std::optional<std::int32_t> RemapObjectIndex(std::int32_t track, std::int32_t position) const;

    /// Rewrites the UTF-16 text of a relation list. A buffer that does not parse, or in which no position
    /// changes, stays as it is.
    void FixRelationListBuffer(Bytes& buffer) const;

private:
    std::map<std::int32_t, std::vector<std::int32_t>> m_dropped;  // By track, the highest position first.
};

}  // namespace orvi
