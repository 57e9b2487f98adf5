/*
 * Reads and changes what several kinds of engine record have in common, wherever each kind keeps
 * it. Each accessor lets VisitPart choose the part by `dwClipType`, and a `requires` test settles
 * at compile time whether that part has the member. If it has not, a getter returns the default it
 * set before the visit and a setter changes nothing, so the type must be set first. Files,
 * transitions and effects come back as pointers or spans into the record's data and must not
 * outlive it.
 */
#include "engine/clip_record.h"

#include <type_traits>
#include <utility>

#include "base/bytes.h"
#include "base/number_text.h"
#include "engine/engine_clip_info.h"
#include "orvi/engine/user_data.h"

namespace orvi {
namespace {

// 360,000 seconds. A clip that begins or ends exactly there still passes.
constexpr Time kLatestClipTime = kSecond * 60 * 60 * 100;

constexpr std::pair<EngineStretchMode, TextView> kStretchModes[] = {
    {EngineStretchMode::Stretch, u"STRETCH"},
    {EngineStretchMode::Crop, u"CROP"},
    {EngineStretchMode::PreserveAspectRatio, u"PRESERVEASPECTRATIO"},
    {EngineStretchMode::PreserveAspectRatioNoLetterbox, u"PRESERVEASPECTRATIO_NOLETTERBOX"},
    {EngineStretchMode::PanoStretch, u"PANOSTRETCH"},
};

enum class ClipEnd { Begin, End };

// Serves const and mutable records alike; the result is const when the record is.
template <class Info>
auto* TransitionAt(Info& info, ClipEnd end) {
    std::conditional_t<std::is_const_v<Info>, const ENGINE_TRANSITION_INFO, ENGINE_TRANSITION_INFO>*
        transition = nullptr;
    VisitPart(info, [&](auto& part) {
        // Only `PreTransition` is tested, so a part that has it must have `PostTransition` too, or
        // this does not compile.
        if constexpr (requires { part.PreTransition; }) {
            transition = end == ClipEnd::Begin ? &part.PreTransition : &part.PostTransition;
        }
    });
    return transition;
}

// Takes one channel per delimiter off the front. "RGB(255,128,0)" yields 255, 128 and 0 and leaves
// nothing, so it passes.
bool IsColorName(TextView name) {
    constexpr TextView kOpening = u"RGB(";
    if (!name.starts_with(kOpening)) {
        return false;
    }
    name.remove_prefix(kOpening.size());
    for (const char16_t delimiter : {u',', u',', u')'}) {
        const std::size_t length = name.find(delimiter);
        const TextView channel = name.substr(0, length);
        // Writing the parsed number back must give the same text, so "08" fails because it returns
        // as "8". The test for npos has to come before the prefix is removed, since `length + 1`
        // would then wrap to 0.
        if (length == TextView::npos || channel != DecimalText(ParseInt(channel))) {
            return false;
        }
        name.remove_prefix(length + 1);
    }
    // Text after the closing bracket makes it an ordinary file name.
    return name.empty();
}

}  // namespace

TimeRange MediaRangeOf(const ENGINE_CLIP_INFO& info) {
    // A kind without an in point gives 0 to 0, which looks the same as an empty range.
    TimeRange range;
    VisitPart(info, [&](const auto& part) {
        if constexpr (requires { part.cnsInPoint; }) {
            range = {part.cnsInPoint, part.cnsOutPoint};
        }
    });
    return range;
}

Time LengthOf(const ENGINE_CLIP_INFO& info) {
    return SaturatingSubtract(info.cnsTLEnd, info.cnsTLBegin);
}

bool IsClipTimeValid(const ENGINE_CLIP_INFO& info) {
    return info.cnsTLBegin <= kLatestClipTime && info.cnsTLEnd <= kLatestClipTime;
}

const char16_t* MediaFileOf(const ENGINE_CLIP_INFO& info) {
    const char16_t* file = nullptr;
    VisitPart(info, [&](const auto& part) {
        if constexpr (requires { part.pwszFileName; }) {
            file = part.pwszFileName;
        }
    });
    return file;
}

bool IsColorRecord(const ENGINE_CLIP_INFO& info) {
    const char16_t* file = MediaFileOf(info);
    // The type must be tested as well, because an effect record, for one, may have no file either.
    // The comparison with kBlackColorName is by text, as that is a view and not a pointer.
    return info.dwClipType == TYPE_MASTER_VIDEO &&
           (file == nullptr || file == kBlackColorName || IsColorName(file));
}

// Meant for records that pass IsColorRecord; for any other with a file it returns that file's
// name. Without a file and without user data the name is empty.
TextView ColorNameOf(const ENGINE_CLIP_INFO& info) {
    if (const char16_t* file = MediaFileOf(info)) {
        return file;
    }
    const auto* userData = UserDataOf<VideoUserData>(info);
    return userData != nullptr ? ReadField(userData->szOriginalFileName) : TextView();
}

ENGINE_TRANSITION_INFO* PreTransitionOf(ENGINE_CLIP_INFO& info) {
    return TransitionAt(info, ClipEnd::Begin);
}

ENGINE_TRANSITION_INFO* PostTransitionOf(ENGINE_CLIP_INFO& info) {
    return TransitionAt(info, ClipEnd::End);
}

const ENGINE_TRANSITION_INFO* PreTransitionOf(const ENGINE_CLIP_INFO& info) {
    return TransitionAt(info, ClipEnd::Begin);
}

const ENGINE_TRANSITION_INFO* PostTransitionOf(const ENGINE_CLIP_INFO& info) {
    return TransitionAt(info, ClipEnd::End);
}

std::span<const ENGINE_EFFECT_INFO> EffectsOf(const ENGINE_CLIP_INFO& info) {
    std::span<const ENGINE_EFFECT_INFO> effects;
    VisitPart(info, [&](const auto& part) {
        if constexpr (requires { part.pEffects; }) {
            effects = SpanOf(part.pEffects, part.dwEffectCount);
        }
    });
    return effects;
}

// Stores the pointer and the count, not a copy, so the array must live as long as the record uses
// it.
void SetEffects(ENGINE_CLIP_INFO& info, std::span<ENGINE_EFFECT_INFO> effects) {
    VisitPart(info, [&](auto& part) {
        if constexpr (requires { part.pEffects; }) {
            part.pEffects = effects.data();
            part.dwEffectCount = static_cast<std::uint32_t>(effects.size());
        }
    });
}

ClipSound SoundOf(const ENGINE_CLIP_INFO& info) {
    ClipSound sound;
    VisitPart(info, [&](const auto& part) {
        if constexpr (requires { part.fGain; }) {
            sound.m_fGain = part.fGain;
            sound.m_bFadeIn = static_cast<std::int32_t>(part.bApplyFadIn);
            sound.m_bFadeOut = static_cast<std::int32_t>(part.bApplyFadOut);
            sound.m_cnsFadeInDuration = part.cnsFadeInDuration;
            sound.m_cnsFadeOutDuration = part.cnsFadeOutDuration;
        }
    });
    return sound;
}

// Overwrites the gain and both fades together. To change one of them, start from what SoundOf
// returns.
void SetSound(ENGINE_CLIP_INFO& info, const ClipSound& sound) {
    VisitPart(info, [&](auto& part) {
        if constexpr (requires { part.fGain; }) {
            part.fGain = sound.m_fGain;
            part.bApplyFadIn = static_cast<std::uint32_t>(sound.m_bFadeIn);
            part.bApplyFadOut = static_cast<std::uint32_t>(sound.m_bFadeOut);
            part.cnsFadeInDuration = sound.m_cnsFadeInDuration;
            part.cnsFadeOutDuration = sound.m_cnsFadeOutDuration;
        }
    });
}

// Shares its table with StretchModeText, so each listed name converts back to its mode. Unknown or
// empty text gives no mode, and the caller decides what applies then.
std::optional<EngineStretchMode> StretchModeFromText(TextView text) {
    for (const auto& [mode, name] : kStretchModes) {
        if (name == text) {
            return mode;
        }
    }
    return std::nullopt;
}

TextView StretchModeText(EngineStretchMode mode) {
    for (const auto& [named, name] : kStretchModes) {
        if (named == mode) {
            return name;
        }
    }
    return {};
}

}  // namespace orvi
