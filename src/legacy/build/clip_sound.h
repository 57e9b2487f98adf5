// Old clips keep their gain, their fades and their volume keys among the parameters of their effects.
#pragma once

#include "engine/clip_insertion.h"
#include "engine/clip_record.h"
#include "legacy/build/old_build.h"

namespace orvi {

inline constexpr TextView kGainParam = u"GAIN";

/// From the first key of a fade to its second. Throws `ResultError(E_INVALIDARG)` when it lacks one.
TimeRange FadeRangeOf(const ORVI_PARAM& fade);

/// Takes over the gain and the fades that the effect names.
void ReadFadesAndGain(const ORVI_EFFECT& effect, ClipSound& sound);

/// The mute state and the volume keys of the clip that was inserted last.
class InsertedSound {
public:
    enum class FirstKey : bool { AsStored, AtStart };

    /// `place` is the one that the insertion asked for.
    InsertedSound(OldBuild& build, const ClipPlace& place, const ENGINE_CLIP_INFO& info);

    void SetMute(bool mute) const;

    /// Removes the keys that the engine has given the clip.
    void RemoveVolumeKeys() const;
    void AddVolumeKeys(const ORVI_EFFECT& effect, FirstKey firstKey = FirstKey::AsStored) const;
    void SetDefaultVolumeKeys() const;

private:
    BuildContext& m_context;
    ClipPlace m_place;
    Time m_clipLength;
};

}  // namespace orvi
