#include "engine/import/track_import.h"

#include <optional>
#include <utility>

#include "engine/import/clip_import.h"

namespace orvi {
namespace {

std::optional<Clip> NewClip(EngineClipType type) {
    switch (type) {
        case TYPE_MASTER_VIDEO:
            return ORVI_CLIP_Video();
        case TYPE_AUDIO:
            return ORVI_CLIP_Audio();
        case TYPE_EFFECT:
            return ORVI_CLIP_Effect();
        case TYPE_SMARTSOUND:
            return ORVI_CLIP_SmartSound();
        case TYPE_TEMPLATE:
            return ORVI_CLIP_Template();
        case TYPE_VIRTUALCUT:
            return ORVI_CLIP_VirtualCut();
        case TYPE_3RDPARTY_TEMPLATE:
            return ORVI_CLIP_3rdTemplate();
        default:
            return std::nullopt;
    }
}

bool ImportClip(CaptureContext& context, Clip& clip, const ImportSource& source) {
    return Visit(clip, [&]<class Kind>(Kind& kind) {
        if constexpr (std::is_same_v<Kind, ORVI_CLIP_VirtualCut>) {
            return ImportFromEngine(context, kind, source);
        } else {
            ImportFromEngine(context, kind, source);
            return true;
        }
    });
}

/// Old projects put records of no kind on their tracks, which hold nothing to lose.
bool HoldsNothing(const ENGINE_CLIP_INFO& info) {
    return info.dwClipType == TYPE_NONE && info.bValid == 0;
}

/// Reads each record of the engine's track of that index in order and hands it, with its position, to `take`,
/// until `take` returns false. False when the walk stops before the end, as it does when a record cannot be
/// read.
template <class Take>
bool ForEachRecord(CaptureContext& context, std::int32_t index, Take take) {
    const std::int32_t count = context.engine.GetClipCount(index, kCurrentTimeline);
    if (count < 0) {
        return false;
    }
    for (std::int32_t position = 0; position < count; ++position) {
        CEngineClipInfo record(context.Classes());
        if (record.ReadFromEngine(context.engine, index, position) != S_OK || !take(record, position)) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool ImportFromEngine(CaptureContext& context, Track& track, std::int32_t index) {
    IKelvoEditEngine& engine = context.engine;
    ORVI_TRACK_EX& common = CommonPart(track);
    common.m_nId = index;
    common.m_bValid = static_cast<std::int32_t>(engine.GetTrackState(index, kCurrentTimeline));
    if (auto* audio = std::get_if<ORVI_AudioTRACK>(&track)) {
        engine.GetTrackVolume(index, &audio->m_fGain, kCurrentTimeline);
    }

    return ForEachRecord(context, index, [&](const CEngineClipInfo& record, std::int32_t position) {
        std::optional<Clip> clip = NewClip(record.Info().dwClipType);
        if (!clip || !Accepts(track, *clip)) {
            context.lostContent |= !HoldsNothing(record.Info());
            return true;
        }
        if (!ImportClip(context, *clip, {record, position, index})) {
            return false;
        }
        common.m_clips.push_back(std::move(*clip));
        return true;
    });
}

bool HoldsClips(CaptureContext& context, std::int32_t index) {
    return !ForEachRecord(context, index, [](const CEngineClipInfo& record, std::int32_t /*position*/) {
        return HoldsNothing(record.Info());
    });
}

}  // namespace orvi
