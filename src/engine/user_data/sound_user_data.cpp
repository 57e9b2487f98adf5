// The user data of audio and SmartSound clips.
#include <algorithm>

#include "engine/user_data/capture.h"
#include "engine/user_data/defaults.h"
#include "engine/user_data/fill.h"
#include "engine/user_data/key_family.h"
#include "engine/user_data/multi_cam.h"
#include "engine/user_data/sound_keys.h"

namespace orvi {
namespace {

using Audio = AudioClipPart;
using Data = AudioUserData;

// One noise reduction key frame, with a row for each stored value. `kRecordRows` hands these rows
// to `Family` together with the count and the pointer that the record keeps. The spellings are
// those that projects hold, so a changed one would no longer match them.
constexpr Key<NoiseReduceKey> kNoiseRows[] = {
    {u"ORVI_AUDIO_NOICE_REDUCE_KEYTIME", kTypeInt, Field<&NoiseReduceKey::cnsTime>()},
    {kNoiseTypeKey, kTypeUInt, Field<&NoiseReduceKey::dwType>()},
    {u"ORVI_AUDIO_NOICE_REDUCE_MODE_DUMMY", kTypeInt, Field<&NoiseReduceKey::dwModeDummy>()},
    {kNoiseStrengthKey, kTypeFloat, Field<&NoiseReduceKey::fStrength>()},
    {u"ORVI_AUDIO_NOICE_REDUCE_DUMMY_STRENGTH", kTypeInt, Field<&NoiseReduceKey::dwDummyStrength>()},
};

constexpr Key<Audio> kRecordRows[] = {
    {u"ORVI_AUDIO_NOICE_KEYFRAME_COUNT", kTypeUInt,
     Family<&Audio::dwNoiseKeyCount, &Audio::pNoiseKeys, kNoiseRows>()},
    {kAudioReverseKey, kTypeBool, Flag<&Audio::bReverse>()},
    {u"ORVI_AUDIO_MKV_AUDIO", kTypeInt, Field<&Audio::dwMkvAudio>()},
};

// Kept apart from `kAudioRows` because a SmartSound clip has these two keys without the others.
constexpr Key<Data> kSoundRows[] = {
    {u"AUDIO_USER_DATA_ALIAS", kTypeString, Field<&Data::szAlias>()},
    {u"AUDIO_USER_DATA_SPEED_FACTOR", kTypeFloat, Field<&Data::fSpeedFactor>()},
};

constexpr Key<Data> kAudioRows[] = {
    {u"AUDIO_USER_DATA_VRCLIP_INDEX", kTypeDword, Field<&Data::dwVRClipIndex>()},
    {u"ORVI_AUDIO_USER_DATA_QYAUDIO_TEMPLATEKEY", kTypeString, Field<&Data::szQyTemplateKey>()},
    {u"ORVI_AUDIO_USERDATA_MULTICAM_ID", kTypeInt, Field<&Data::nMultiCamTimeline>()},
    {u"ORVI_AUDIO_USERDATA_MULTICAM_INPOINT", kTypeLongLong, Field<&Data::cnsMultiCamInPoint>()},
    {u"ORVI_AUDIO_USERDATA_MULTICAM_OUTPOINT", kTypeLongLong, Field<&Data::cnsMultiCamOutPoint>()},
    {u"ORVI_AUDIO_USERDATA_MULTICAM_INDEX", kTypeInt, Field<&Data::nMultiCamIndex>()},
};

constexpr KeyTable<Audio> kRecordKeys(kRecordRows);
constexpr KeyTable<Data> kAudioKeys(kSoundRows, kAudioRows);

// Looks for the text anywhere in the name, so `AUDIO_USER_DATA_ALIAS` and
// `ORVI_AUDIO_USER_DATA_QYAUDIO_TEMPLATEKEY` match. `ORVI_AUDIO_USERDATA_MULTICAM_ID` does not,
// having no underscore inside `USERDATA`: multi-camera keys alone do not bring a block about.
bool AsksForBlock(const ORVI_PARAM_EX& param) {
    return param.m_szName.view().find(u"AUDIO_USER_DATA") != TextView::npos;
}

}  // namespace

constexpr KeyTable<AudioUserData> kSoundKeys(kSoundRows);

void FillUserData(BuildContext& context, const ORVI_CLIP_Audio& clip, CEngineClipInfo& record) {
    if (clip.m_extraData.empty()) {
        return;
    }
    const ParamSpan params = clip.m_extraData.front().m_params;
    kRecordKeys.ReadParams(record.Info().audio, params, record.Arena());

    // The block's parameters run from the first match to the end: of five parameters with the
    // first match at index 2, those at 2, 3 and 4 are read. Without a match no block is made, and
    // the scene times and the mark are not carried over either.
    const ParamSpan blockParams(std::find_if(params.begin(), params.end(), AsksForBlock), params.end());
    if (blockParams.empty()) {
        return;
    }
    AudioUserData& userData = InitAudioUserData(record, EngineUserDataType::Audio);
    kAudioKeys.ReadParams(userData, blockParams, record.Arena());
    // The key stores an id but the engine's field holds a timeline, so the value is replaced in
    // place once it has been read.
    userData.nMultiCamTimeline = MultiCamTimelineFromId(context, userData.nMultiCamTimeline);
    userData.cnsSceneBegin = clip.m_cnsSceneStart;
    userData.cnsSceneEnd = clip.m_cnsSceneStop;
    userData.nMarkId = clip.m_nMarkId;
}

void CaptureUserData(CaptureContext& context, ORVI_CLIP_Audio& clip, const ENGINE_CLIP_INFO& info) {
    ORVI_CLIP_EXTRA_DATA_EX& extraData = clip.m_extraData.emplace_back();
    // The record's keys go in first: a load takes everything from the first block key onwards as
    // the block's.
    kRecordKeys.Write(info.audio, extraData, context.Names());
    if (const auto* userData = UserDataBeginning<AudioUserData>(info)) {
        clip.m_cnsSceneStart = userData->cnsSceneBegin;
        clip.m_cnsSceneStop = userData->cnsSceneEnd;
        // The id goes into a copy, because the engine's block has to keep its timeline.
        AudioUserData stored = *userData;
        stored.nMultiCamTimeline = MultiCamIdFromTimeline(context, stored.nMultiCamTimeline);
        kAudioKeys.Write(stored, extraData, context.Names());
    }
}

// Fills a block that the record already has and makes none itself, unlike the overload for audio
// clips.
void FillUserData(BuildContext&, const ORVI_CLIP_SmartSound& clip, CEngineClipInfo& record) {
    auto* userData = UserDataOf<AudioUserData>(record.Info());
    if (userData != nullptr && !clip.m_extraData.empty()) {
        kSoundKeys.ReadAll(*userData, clip.m_extraData.front(), record.Arena());
        userData->nMarkId = clip.m_nMarkId;
    }
}

void CaptureUserData(CaptureContext& context, ORVI_CLIP_SmartSound& clip, const ENGINE_CLIP_INFO& info) {
    // Added even if the record has no block, so the clip then gets an extra data without keys from
    // here.
    ORVI_CLIP_EXTRA_DATA_EX& extraData = clip.m_extraData.emplace_back();
    if (const auto* userData = UserDataOf<AudioUserData>(info)) {
        kSoundKeys.Write(*userData, extraData, context.Names());
    }
}

}  // namespace orvi
