/*
 * Sends each clip to the treatment of its kind: Visit unpacks the clip, and overloads or
 * compile-time branches pick the code. Relocating changes or hands over paths, validating looks at
 * them where they are, and RelocateAndValidate does both for a moved project. Transitions are
 * treated here for the kinds that have them, while video and template files are left to their own
 * modules. The bool means "go on with the track" in the relocating passes but "stereoscopic" in
 * ValidateAfterLoad.
 */
#include "media/relocate/clip_files.h"

#include <concepts>
#include <variant>

#include "media/relocate/template_files.h"
#include "media/relocate/transition_mask.h"
#include "media/relocate/video_files.h"
#include "project/media_path.h"

namespace orvi {
namespace {

/// The property of a collage that holds its clips.
constexpr TextView kSourceProperty = u"Source";

void ForEachTransition(MediaContext& context, ClipTransitions& clip,
                       void (*treat)(MediaContext&, ORVI_TRANSITION_EX&)) {
    if (clip.m_preTransition) {
        treat(context, *clip.m_preTransition);
    }
    if (clip.m_postTransition) {
        treat(context, *clip.m_postTransition);
    }
}

// A kind without an overload of its own has no files.

bool RelocateFiles(MediaContext& /*context*/, ORVI_CLIP_EX& /*clip*/) {
    return true;
}

// Needed ahead of its body because the two functions call each other: a source clip may itself
// hold properties with more source clips.
bool RelocateFiles(MediaContext& context, ORVI_CLIP_Video& clip);

// Nested properties are searched whatever their name, but a clip is relocated only if the property
// directly around it is named "Source". With A holding Source holding a clip, the walk passes
// through A and treats the clip.
void RelocateSourceClips(MediaContext& context, ORVI_EXTEND_PROPERTY_EX& property) {
    for (PropertyMember& member : property.m_members) {
        if (auto* nested = std::get_if<ORVI_EXTEND_PROPERTY_EX>(&member)) {
            RelocateSourceClips(context, *nested);
        } else if (auto* source = std::get_if<ORVI_CLIP_Video>(&member);
                   source != nullptr && property.m_szName == kSourceProperty) {
            RelocateFiles(context, *source);
        }
    }
}

bool RelocateFiles(MediaContext& context, ORVI_CLIP_Video& clip) {
    RelocateVideoFiles(context, clip);
    ForEachTransition(context, clip, RelocateTransitionMask);
    RelocateLutPath(context, clip);
    for (ORVI_EXTEND_PROPERTY_EX& property : clip.m_properties) {
        RelocateSourceClips(context, property);
    }
    return true;
}

// The clip has no path of its own; that of its medium changes in the library. A clip without its medium, or
// whose medium names no file, goes on to the clips before it, as a video clip does, so that a pack does not
// leave their files behind.
bool RelocateFiles(MediaContext& context, ORVI_CLIP_Audio& clip) {
    const ORVI_MEDIA_SOURCE* source =
        context.sources.FindMediaSource(static_cast<std::uint32_t>(clip.m_nIdRef));
    if (source != nullptr && context.IsPacked() && !context.NamesNoFile(source->m_szPath)) {
        // Any folder still open is left before the medium's own is entered, because an empty
        // sub-folder enters nothing and would let the old one stand.
        context.relinker.LeaveCollectFolder();
        context.relinker.EnterCollectFolder(source->m_szPackSubFolder);
        context.relinker.HandOver(source->m_szPath);
        context.relinker.LeaveCollectFolder();
    }
    return true;
}

bool RelocateFiles(MediaContext& context, ORVI_CLIP_VirtualCut& clip) {
    ForEachTransition(context, clip, RelocateTransitionMask);
    return true;
}

bool RelocateFiles(MediaContext& context, ORVI_CLIP_Template& clip) {
    ForEachTransition(context, clip, RelocateTransitionMask);
    // The one kind here that can answer false, which happens when a style's script is refused.
    return RelocateTemplateFiles(context, clip);
}

// The branches test for the exact kind, so a kind derived from a video or template clip gets just
// its transitions checked. Kinds other than video report false.
template <class Kind>
bool ValidateAfterLoad(MediaContext& context, Kind& clip) {
    bool stereoscopic = false;
    if constexpr (std::same_as<Kind, ORVI_CLIP_Video>) {
        stereoscopic = ValidateVideoUserData(context, clip);
    } else if constexpr (std::same_as<Kind, ORVI_CLIP_Template>) {
        ValidateTemplateFiles(context, clip);
    }
    if constexpr (std::derived_from<Kind, ClipTransitions>) {
        ForEachTransition(context, clip, CheckTransitionMask);
    }
    return stereoscopic;
}

template <class Kind>
bool RelocateAndValidate(MediaContext& context, Kind& clip) {
    if constexpr (std::same_as<Kind, ORVI_CLIP_Audio>) {
        return RelocateFiles(context, clip);
    } else if constexpr (std::derived_from<Kind, ORVI_CLIP_Template>) {
        // Masks are moved before they are checked, so that the check sees the new paths. This
        // branch also takes kinds derived from the template clip, and FixUpTemplateFiles does both
        // steps for the remaining files.
        ForEachTransition(context, clip, RelocateTransitionMask);
        ForEachTransition(context, clip, CheckTransitionMask);
        FixUpTemplateFiles(context, clip);
        return true;
    } else {
        // Both results are dropped: the stereoscopic answer has no meaning for this caller, to
        // whom false would end the track.
        RelocateFiles(context, clip);
        ValidateAfterLoad(context, clip);
        return true;
    }
}

}  // namespace

bool RelocateFiles(MediaContext& context, Clip& clip) {
    return Visit(clip, [&](auto& kind) { return RelocateFiles(context, kind); });
}

bool ValidateAfterLoad(MediaContext& context, Clip& clip) {
    return Visit(clip, [&](auto& kind) { return ValidateAfterLoad(context, kind); });
}

bool RelocateAndValidate(MediaContext& context, Clip& clip) {
    return Visit(clip, [&](auto& kind) { return RelocateAndValidate(context, kind); });
}

}  // namespace orvi
