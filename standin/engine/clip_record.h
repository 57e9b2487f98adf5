#pragma once

#include <memory>

#include "orvi/engine/clip_info.h"
#include "standin/engine/arena.h"
#include "standin/engine/object.h"

namespace orvi::standin {

/// A deep copy of a clip record. It never changes, so the timeline and any attribute objects share one.
class ClipRecord {
public:
    explicit ClipRecord(const ENGINE_CLIP_INFO& info);

    /// `base` with those of the two transitions that are not null. All else is shared with it.
    ClipRecord(std::shared_ptr<const ClipRecord> base, const ENGINE_TRANSITION_INFO* incoming,
               const ENGINE_TRANSITION_INFO* outgoing);

    const ENGINE_CLIP_INFO& Info() const { return m_info; }

private:
    ENGINE_CLIP_INFO m_info;
    Arena m_arena;
    Ref<IUnknown> m_colorGrading;
    std::shared_ptr<const ClipRecord> m_base;
};

/// Points a text or a block at a copy in `arena`.
void KeepValue(Arena& arena, _FX_PARAM& param);

}  // namespace orvi::standin
