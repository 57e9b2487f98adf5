/*
 * Turns stored effects into engine descriptors, either one at a time or for a whole clip. An
 * effect is described only if its module is available, and the host can be told of one that is
 * not. The text and the keys of a descriptor are built in the clip's arena, so it must not outlive
 * that arena.
 */
#include "legacy/build/clip_effects.h"

#include <algorithm>

#include "engine/clip_record.h"
#include "engine/effects/effect_export.h"
#include "engine/effects/fx_keys.h"
#include "platform/code_page.h"

namespace orvi {
namespace {

// The second argument decides only whether the host is told; the answer is the same either way.
bool IsKnown(OldBuild& build, const ORVI_EFFECT& effect, TellHost ofUnknown) {
    const bool known = IsEffectAvailable(build.Media().modules, effect.m_szGuid);
    if (!known && ofUnknown == TellHost::Yes) {
        build.Host().ReportToHost(HostNotice_EffectUnknown, effect.m_szGuid);
    }
    return known;
}

ENGINE_EFFECT_INFO Describe(const ORVI_EFFECT& effect, ClipArena& arena) {
    const auto building = arena.Building("EFFECT");
    ENGINE_EFFECT_INFO info{};
    // WideToAnsi gives a temporary string, so the descriptor needs a copy that lasts.
    info.FxID = arena.CopyText(WideToAnsi(effect.m_szGuid));
    info.bValid = 1;
    SetFxKeys(info, BuildFxKeys(effect.m_params, ValueRules::Old, arena));
    return info;
}

}  // namespace

bool FillEffectDescriptor(OldBuild& build, const ORVI_EFFECT& effect, ENGINE_EFFECT_INFO& info,
                          ClipArena& arena) {
    // On false, info keeps what the caller had in it.
    if (!IsKnown(build, effect, TellHost::Yes)) {
        return false;
    }
    info = Describe(effect, arena);
    return true;
}

std::vector<const ORVI_EFFECT*> SetKnownEffects(OldBuild& build, const ORVI_CLIP& clip, CEngineClipInfo& record,
                                                TellHost ofUnknown) {
    // The host hears of the last effect first.
    std::vector<const ORVI_EFFECT*> known;
    for (auto effect = clip.m_effects.rbegin(); effect != clip.m_effects.rend(); ++effect) {
        if (IsKnown(build, *effect, ofUnknown)) {
            known.push_back(&*effect);
        }
    }
    // Back to the stored order: of A, B and C with B unknown, the loop collects C and A, and this
    // makes it A and C. Each descriptor below then has the same index as its effect in the
    // returned list, whose pointers lead into the clip.
    std::ranges::reverse(known);

    const std::span<ENGINE_EFFECT_INFO> effects = record.Arena().MakeArray<ENGINE_EFFECT_INFO>(known.size());
    std::ranges::transform(known, effects.begin(),
                           [&](const ORVI_EFFECT* effect) { return Describe(*effect, record.Arena()); });
    SetEffects(record.Info(), effects);
    return known;
}

}  // namespace orvi
