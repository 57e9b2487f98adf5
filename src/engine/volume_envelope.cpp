/*
 * Writes volume keys straight to the engine, either one by one with a running index or as a flat
 * default envelope.
 */
#include "engine/volume_envelope.h"

#include <algorithm>

#include "engine/frame_grid.h"

namespace orvi {

VolumeEnvelope::VolumeEnvelope(BuildContext& context, const ClipPlace& place, Time cnsClipLength)
    : m_context(context), m_place(place), m_clipLength(cnsClipLength) {}

void VolumeEnvelope::AddKey(Time time, float gain, bool reachesEnd) {
    const Time snapped = SnapTime(m_context.options, time);
    m_context.engine.InsertVolumeKey(m_place.track, m_place.position, m_nextIndex++,
                                     reachesEnd ? std::max(snapped, m_clipLength) : snapped, gain);
}

void VolumeEnvelope::SetDefaultVolumeKeys() {
    IKelvoEditEngine& engine = m_context.engine;
    if (engine.GetVolumeKeyCount(m_place.track, m_place.position, kCurrentTimeline) >= 2) {
        return;
    }
    constexpr float kFullGain = 1;
    engine.ResetVolumeKeys(m_place.track, m_place.position);
    // The end key goes in first; the start key then takes index 0 before it.
    engine.InsertVolumeKey(m_place.track, m_place.position, 0, m_clipLength, kFullGain);
    engine.InsertVolumeKey(m_place.track, m_place.position, 0, 0, kFullGain);
}

}  // namespace orvi
