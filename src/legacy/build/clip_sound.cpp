/*
 * Reads gain and fades from effect parameters into a `ClipSound`, and sets mute and volume keys
 * directly on a clip in the engine. An `InsertedSound` works out the clip's position once, from
 * the engine's clip count, so it has to be made after the insertion and before another clip joins
 * the track.
 */
#include "legacy/build/clip_sound.h"

#include <algorithm>

#include "base/number_text.h"
#include "base/result.h"
#include "engine/volume_envelope.h"

namespace orvi {
namespace {

/// Once a clip has been left out, the positions of those behind it lie beyond the end of their track, and they
/// are appended.
ClipPlace LandingPlace(IKelvoEditEngine& engine, const ClipPlace& asked) {
    const std::int32_t count = engine.GetClipCount(asked.track, kCurrentTimeline);
    // The count includes the new clip. With 5 clips, an asked position of 7 or -1 becomes 4, while
    // 2 stays 2.
    const bool wasAppended = count > 0 && (asked.position < 0 || asked.position >= count);
    return {asked.track, wasAppended ? count - 1 : asked.position};
}

}  // namespace

TimeRange FadeRangeOf(const ORVI_PARAM& fade) {
    // Keys behind the second are ignored.
    if (fade.m_keys.size() < 2) {
        throw ResultError(E_INVALIDARG);
    }
    return {fade.m_keys[0].m_cnsTime, fade.m_keys[1].m_cnsTime};
}

void ReadFadesAndGain(const ORVI_EFFECT& effect, ClipSound& sound) {
    // A muted effect only clears the flags; the durations and the gain are still taken over.
    const std::int32_t applies = effect.m_bMute ? 0 : 1;
    for (const ORVI_PARAM& param : effect.m_params) {
        if (param.m_szName == u"FADEIN") {
            sound.m_bFadeIn = applies;
            // A fade-in lasts until its second key, counted from the clip's start, while a
            // fade-out lasts from key to key: keys at 4500 and 5000 give 500.
            sound.m_cnsFadeInDuration = FadeRangeOf(param).end;
        } else if (param.m_szName == u"FADEOUT") {
            sound.m_bFadeOut = applies;
            sound.m_cnsFadeOutDuration = FadeRangeOf(param).Length();
        } else if (param.m_szName == kGainParam) {
            sound.m_fGain = ParseFloat(param.m_szValue);
        }
    }
}

InsertedSound::InsertedSound(OldBuild& build, const ClipPlace& place, const ENGINE_CLIP_INFO& info)
    : m_context(build.context), m_place(LandingPlace(build.Engine(), place)), m_clipLength(LengthOf(info)) {}

void InsertedSound::SetMute(bool mute) const {
    m_context.engine.SetClipMute(m_place.track, m_place.position, mute ? 1 : 0);
}

void InsertedSound::RemoveVolumeKeys() const {
    IKelvoEditEngine& engine = m_context.engine;
    std::int32_t left = engine.GetVolumeKeyCount(m_place.track, m_place.position, kCurrentTimeline);
    // The count is read once and a failed removal ends the loop, so it cannot run forever.
    while (left > 0 && Succeeded(engine.RemoveVolumeKey(m_place.track, m_place.position, 0))) {
        --left;
    }
}

void InsertedSound::AddVolumeKeys(const ORVI_EFFECT& effect, FirstKey firstKey) const {
    VolumeEnvelope envelope(m_context, m_place, m_clipLength);
    for (const ORVI_PARAM& param : effect.m_params) {
        if (param.m_szName != kVolumeKeysParam) {
            continue;
        }
        for (const ORVI_LINEAR& key : param.m_keys) {
            const float gain = ParseFloat(key.m_szValue);
            // The first key is moved to 0 when it lies later: 300 becomes 0, but -50 stays. The
            // keys after it keep their stored times.
            if (firstKey == FirstKey::AtStart && envelope.AddedKeyCount() == 0) {
                envelope.AddKey(std::min<Time>(key.m_cnsTime, 0), gain, false);
            } else {
                envelope.AddKey(key.m_cnsTime, gain, &key == &param.m_keys.back());
            }
        }
    }
}

void InsertedSound::SetDefaultVolumeKeys() const {
    VolumeEnvelope(m_context, m_place, m_clipLength).SetDefaultVolumeKeys();
}

}  // namespace orvi
