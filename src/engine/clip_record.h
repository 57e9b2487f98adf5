// What several kinds of clip record have, each at a place of its own. A kind that lacks a thing gives none and
// takes none.
#pragma once

#include <optional>
#include <span>

#include "base/saturating.h"
#include "base/text.h"
#include "orvi/engine/clip_info.h"
#include "timeline/clip.h"

namespace orvi {

/// Calls `operation` with the part that the record's type uses; not at all for an unknown type.
template <class Info, class Operation>
void VisitPart(Info& info, Operation&& operation) {
    switch (info.dwClipType) {
        case TYPE_MASTER_VIDEO:
            return operation(info.video);
        case TYPE_AUDIO:
            return operation(info.audio);
        case TYPE_EFFECT:
            return operation(info.effect);
        case TYPE_SMARTSOUND:
            return operation(info.smartSound);
        case TYPE_TEMPLATE:
        case TYPE_3RDPARTY_TEMPLATE:
            return operation(info.templ);
        case TYPE_VIRTUALCUT:
            return operation(info.virtualCut);
        case TYPE_NONE:
            return;
    }
}

struct TimeRange {
    Time begin = 0;
    Time end = 0;

    Time Length() const { return SaturatingSubtract(end, begin); }
};

/// From the in point to the out point.
TimeRange MediaRangeOf(const ENGINE_CLIP_INFO& info);

/// The clip's length on the timeline.
Time LengthOf(const ENGINE_CLIP_INFO& info);

/// False for a clip that begins or ends after 100 hours.
bool IsClipTimeValid(const ENGINE_CLIP_INFO& info);

/// The file of a video, audio or SmartSound record, or null.
const char16_t* MediaFileOf(const ENGINE_CLIP_INFO& info);

/// What the black clip is called that stands in for a missing medium.
inline constexpr TextView kBlackColorName = u"0,0,0";

/// True for a video record without a file, or whose file name is that or has exactly the form "RGB(255,128,0)".
bool IsColorRecord(const ENGINE_CLIP_INFO& info);

/// The name of the colour that a colour record shows: its file name, or, for one without a file, what its user
/// data keeps where a file's clip keeps its original file, as a clip of the library's colour does.
TextView ColorNameOf(const ENGINE_CLIP_INFO& info);

/// Null for a kind without transitions. A clip has the transition only when its `FxID` is set.
ENGINE_TRANSITION_INFO* PreTransitionOf(ENGINE_CLIP_INFO& info);
ENGINE_TRANSITION_INFO* PostTransitionOf(ENGINE_CLIP_INFO& info);
const ENGINE_TRANSITION_INFO* PreTransitionOf(const ENGINE_CLIP_INFO& info);
const ENGINE_TRANSITION_INFO* PostTransitionOf(const ENGINE_CLIP_INFO& info);

/// The effects on a video, template or virtual-cut record.
std::span<const ENGINE_EFFECT_INFO> EffectsOf(const ENGINE_CLIP_INFO& info);
void SetEffects(ENGINE_CLIP_INFO& info, std::span<ENGINE_EFFECT_INFO> effects);

/// The gain and the fades of an audio, SmartSound or virtual-cut record.
ClipSound SoundOf(const ENGINE_CLIP_INFO& info);
void SetSound(ENGINE_CLIP_INFO& info, const ClipSound& sound);

/// Compares with case.
std::optional<EngineStretchMode> StretchModeFromText(TextView text);

/// Empty for a value that has no name.
TextView StretchModeText(EngineStretchMode mode);

}  // namespace orvi
