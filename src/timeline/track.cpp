/*
 * Answers the questions that depend on a track's kind. Most go through `Visit`, so a kind added to
 * the variant without a matching `KindAccepts` fails to compile. `NewTrack` starts from a number
 * instead, and its switch has to be extended by hand.
 */
#include "timeline/track.h"

namespace orvi {
namespace {

template <class... Kinds>
bool IsOneOf(const Clip& clip) {
    return (std::holds_alternative<Kinds>(clip) || ...);
}

// The track argument serves only to select the overload. A virtual cut is accepted here and on
// audio tracks too.
bool KindAccepts(const ORVI_VideoTRACK& /*track*/, const Clip& clip) {
    return IsOneOf<ORVI_CLIP_Video, ORVI_CLIP_VirtualCut, ORVI_CLIP_Template, ORVI_CLIP_3rdTemplate>(clip);
}

bool KindAccepts(const ORVI_AudioTRACK& /*track*/, const Clip& clip) {
    return IsOneOf<ORVI_CLIP_Audio, ORVI_CLIP_VirtualCut, ORVI_CLIP_SmartSound>(clip);
}

bool KindAccepts(const ORVI_EffectTRACK& /*track*/, const Clip& clip) {
    return IsOneOf<ORVI_CLIP_Effect>(clip);
}

}  // namespace

ORVI_TRACK_EX& CommonPart(Track& track) {
    // Each kind converts to its base, which gives the visitor one return type for all
    // alternatives. The `auto&` keeps it a reference into the variant rather than a copy.
    return Visit(track, [](ORVI_TRACK_EX& common) -> auto& { return common; });
}

const ORVI_TRACK_EX& CommonPart(const Track& track) {
    return Visit(track, [](const ORVI_TRACK_EX& common) -> auto& { return common; });
}

std::uint32_t GetTrackType(const Track& track) {
    return Visit(track, []<class Kind>(const Kind& /*kind*/) { return Kind::kTrackType; });
}

std::optional<Track> NewTrack(std::uint32_t trackType) {
    switch (trackType) {
        case ORVI_VideoTRACK::kTrackType:
            return ORVI_VideoTRACK();
        case ORVI_AudioTRACK::kTrackType:
            return ORVI_AudioTRACK();
        case ORVI_EffectTRACK::kTrackType:
            return ORVI_EffectTRACK();
        default:
            return std::nullopt;
    }
}

bool Accepts(const Track& track, const Clip& clip) {
    return Visit(track, [&clip](const auto& kind) { return KindAccepts(kind, clip); });
}

}  // namespace orvi
