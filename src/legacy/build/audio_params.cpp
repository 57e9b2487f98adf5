/*
 * Reads sound settings from a clip's extra data through tables that pair a key with a field. The
 * sound keys go straight to the user data, the direction to the audio part of the record, and
 * noise reduction by way of a local key that is added only when it has a type.
 */
#include "legacy/build/audio_params.h"

#include "engine/user_data/key_rules.h"
#include "engine/user_data/sound_keys.h"
#include "legacy/build/one_key.h"

namespace orvi {
namespace {

constexpr Key<AudioClipPart> kReverseRows[] = {
    {kAudioReverseKey, Flag<&AudioClipPart::bReverse>()},
};

constexpr Key<NoiseReduceKey> kNoiseRows[] = {
    {kNoiseTypeKey, Field<&NoiseReduceKey::dwType>()},
    {kNoiseStrengthKey, Field<&NoiseReduceKey::fStrength>()},
};

constexpr KeyTable<AudioClipPart> kReverseKeys(kReverseRows);
constexpr KeyTable<NoiseReduceKey> kNoiseKeys(kNoiseRows);

// Only the first entry is read. A clip without extra data gives an empty span, in which the tables
// find no key.
ParamSpan ExtraParamsOf(const ORVI_CLIP& clip) {
    return clip.m_extraData.empty() ? ParamSpan() : clip.m_extraData.front().m_params;
}

void NoiseReductionFromParams(const ORVI_CLIP& clip, CEngineClipInfo& record) {
    NoiseReduceKey noise{};
    kNoiseKeys.ReadParams(noise, ExtraParamsOf(clip), record.Arena());
    // The type is also 0 when its key is absent, so a strength alone adds no noise key.
    if (noise.dwType != 0) {
        AudioClipPart& audio = record.Info().audio;
        MakeOneKey(audio.dwNoiseKeyCount, audio.pNoiseKeys, record.Arena()) = noise;
    }
}

}  // namespace

void AudioUserDataFromParams(const ORVI_CLIP& clip, CEngineClipInfo& record, AudioUserData& userData) {
    kSoundKeys.ReadParams(userData, ExtraParamsOf(clip), record.Arena());
    if (record.Info().dwClipType == TYPE_AUDIO) {
        AudioReverseFromParams(clip, record);
        NoiseReductionFromParams(clip, record);
    }
}

void AudioReverseFromParams(const ORVI_CLIP& clip, CEngineClipInfo& record) {
    kReverseKeys.ReadParams(record.Info().audio, ExtraParamsOf(clip), record.Arena());
}

}  // namespace orvi
