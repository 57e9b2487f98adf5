#pragma once

#include <cstdint>

#include "base/name.h"
#include "base/text.h"
#include "engine/build_context.h"
#include "engine/clip_insertion.h"

namespace orvi {

/// A stored clip keeps its volume keys in an effect of this identifier, under a parameter of this name.
inline constexpr TextView kVolumeEffectId = u"HOV_PLUGIN.DLL\\DSP_AU_VolumeAdj";
inline constexpr Name kVolumeKeysParam = u"KEYFRAME";

/// Writes the volume keys of a clip that is in the engine. Each envelope numbers its keys from 0.
class VolumeEnvelope {
public:
    VolumeEnvelope(BuildContext& context, const ClipPlace& place, Time cnsClipLength);

    /// Adds the next key, on a frame. A key that `reachesEnd` lies no earlier than the end of the clip.
    void AddKey(Time time, float gain, bool reachesEnd);

    std::int32_t AddedKeyCount() const { return m_nextIndex; }

    /// Gives a clip with fewer than two keys full gain from its start to its end.
    void SetDefaultVolumeKeys();

private:
    BuildContext& m_context;
    ClipPlace m_place;
    Time m_clipLength;
    std::int32_t m_nextIndex = 0;
};

}  // namespace orvi
