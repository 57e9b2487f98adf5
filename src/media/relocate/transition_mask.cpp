/*
 * Keeps the mask path of custom transitions usable by rewriting it in the keys of one parameter.
 * Relocating and checking both go through FindMask, which first turns a preset into a custom
 * transition and then picks the parameter. The first key's path stands for all of them, and the
 * new path is written to each key.
 */
#include "media/relocate/transition_mask.h"

#include "media/relink/file_reference.h"
#include "platform/file_system.h"
#include "timeline/alpha_transition.h"

namespace orvi {
namespace {

void SetTransitionMaskPath(ORVI_PARAM_EX& mask, const Text& path) {
    for (ORVI_LINEAR_EX& key : mask.m_keys) {
        key.m_szValue = path;
    }
}

/// The parameter that names the mask. A custom transition that lacks it cannot be played and loses its
/// identifier.
ORVI_PARAM_EX* FindMask(const HostLink& host, ORVI_TRANSITION_EX& transition) {
    if (!NormalizeVirtualAlpha(host, transition)) {
        return nullptr;
    }
    if (transition.m_params.size() <= kMaskParamIndex) {
        transition.m_szGuid.clear();
        return nullptr;
    }
    return &transition.m_params[kMaskParamIndex];
}

}  // namespace

bool NormalizeVirtualAlpha(const HostLink& host, ORVI_TRANSITION_EX& transition) {
    const TextView identifier = transition.m_szGuid;
    const std::size_t separator = identifier.rfind(u'\\');
    if (separator == TextView::npos) {
        return false;
    }
    // A copy, because the conversion below may rewrite the identifier that the view looks into.
    const Text name(identifier.substr(separator + 1));
    // The custom name is accepted behind any folder; another name counts as a preset only in the
    // virtual folder.
    if (EqualsNoCase(name, kCustomAlphaName)) {
        return true;
    }
    if (!EqualsNoCase(identifier.substr(0, separator), kVirtualAlphaFolder)) {
        return false;
    }

    MakeCustomAlphaTransition(transition, name);
    // Without an answer from the host the keys stay as the conversion made them.
    if (const Text path = host.ResolvePathWithHost(name); !path.empty()) {
        SetTransitionMaskPath(transition.m_params[kMaskParamIndex], path);
    }
    return true;
}

void RelocateTransitionMask(MediaContext& context, ORVI_TRANSITION_EX& transition) {
    ORVI_PARAM_EX* mask = FindMask(context.host, transition);
    if (mask != nullptr && !mask->m_keys.empty()) {
        SetTransitionMaskPath(*mask, RelocateLooseFile(context, mask->m_keys.front().m_szValue));
    }
}

void CheckTransitionMask(MediaContext& context, ORVI_TRANSITION_EX& transition) {
    ORVI_PARAM_EX* mask = FindMask(context.host, transition);
    if (mask == nullptr) {
        return;
    }
    // A mask without keys has no path to look for, so the transition loses its identifier;
    // relocating leaves it alone.
    if (mask->m_keys.empty()) {
        transition.m_szGuid.clear();
    } else if (const Text& path = mask->m_keys.front().m_szValue; !IsFile(path)) {
        const Text located = context.relinker.LocateMissingFile(path);
        SetTransitionMaskPath(*mask, located.empty() ? context.host.ResolvePathWithHost({}) : located);
    }
}

}  // namespace orvi
