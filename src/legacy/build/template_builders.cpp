/*
 * Builds the two main-track clips that play other content: templates, which run a script over
 * slides, and virtual cuts, which play another timeline. Both fill a record with times, media
 * range, user data and transitions, and then insert it at the place that the clip's ID names. The
 * virtual cut also carries sound, whose volume keys can only be added once the clip is in the
 * engine.
 */
#include "legacy/build/template_builders.h"

#include "engine/user_data/defaults.h"
#include "engine/user_data/key_rules.h"
#include "legacy/build/clip_effects.h"
#include "legacy/build/clip_sound.h"
#include "legacy/build/clip_transitions.h"
#include "legacy/build/slide_show_params.h"
#include "legacy/build/template_params.h"

namespace orvi {
namespace {

constexpr Name kVirtualCutTypeParam = u"VIDEO_USER_DATA_VIRTUALCUT_TYPE";

constexpr Key<VirtualCutStyleUserData> kVirtualCutRows[] = {
    {u"VIDEO_USER_DATA_QPL_THUMBNAILTIME", Field<&VirtualCutUserData::cnsThumbnailTime>()},
    {u"VIDEO_USER_DATA_VIRTUALCUT_ALIAS", Field<&VirtualCutUserData::szAlias>()},
    {u"VIDEO_USER_DATA_QPL_STYLE", Field<&VirtualCutStyleUserData::dwStyle>()},
};

constexpr KeyTable<VirtualCutStyleUserData> kVirtualCutKeys(kVirtualCutRows);

/// Unlike the other clips of the main tracks, these two kinds go to the position that their ID names.
ClipPlace PlaceById(const MainClip& main) {
    return {main.engineTrack, static_cast<std::int32_t>(main.clip.m_nId)};
}

template <class Part>
void SetMediaRange(Part& part, const ORVI_CLIP& clip) {
    part.cnsInPoint = clip.m_cnsMediaStart;
    part.cnsOutPoint = clip.m_cnsMediaStop;
}

// A block without the parameter counts as plain. If the parameter occurs more than once, the last
// value decides.
std::uint32_t GetVirtualCutType(const ORVI_CLIP_EXTRA_DATA& block) {
    std::uint32_t type = StyleKind_Plain;
    for (const ORVI_PARAM& param : block.m_params) {
        if (param.m_szName == kVirtualCutTypeParam) {
            type = param.GetUInt();
        }
    }
    return type;
}

/// Only a plain style has user data.
void VirtualCutUserDataFromParams(const ORVI_CLIP& clip, CEngineClipInfo& record) {
    if (!clip.m_extraData.empty() && GetVirtualCutType(clip.m_extraData.front()) == StyleKind_Plain) {
        kVirtualCutKeys.ReadParams(InitVirtualCutStyleUserData(record), clip.m_extraData.front().m_params,
                                   record.Arena());
    }
}

}  // namespace

void BuildTemplateClip(OldBuild& build, const MainClip& main) {
    const ORVI_CLIP& clip = main.clip;
    CEngineClipInfo record(build.context.Records(), TYPE_TEMPLATE, clip.m_cnsStart, clip.m_cnsStop);
    TemplateClipPart& part = record.Info().templ;
    SetMediaRange(part, clip);
    // A clip without extra data has no slides to lose and counts as complete.
    const bool hasAllSlides =
        clip.m_extraData.empty() || SlideShowFromParams(build.Media(), clip.m_extraData, record);

    const CORVITemplateObject* object = build.context.Library().FindTemplateObject(clip.m_nIdRef);
    // Without a template object or with an empty script, the script fields of the part are left as
    // they are.
    if (object != nullptr && !object->m_szScript.empty()) {
        Bytes script = TextToBytes(object->m_szScript);
        // A slide that is lost would only be asked for once more.
        if (hasAllSlides) {
            RelinkScript(build, script);
        }
        // The local bytes end with this block, so the record gets a copy in its own arena. The
        // copy and the size are taken after relinking, which may change the length.
        part.pScriptBuffer = record.Arena().CopyBytes(script);
        part.dwScriptBufferSize = static_cast<std::uint32_t>(script.size());
    }
    SetTransitions(build, main, record);
    InsertEngineClip(build.context, record, PlaceById(main),
                     {.testTime = false, .storedTrack = main.track.m_nId});
}

void BuildVirtualCutClip(OldBuild& build, const MainClip& main) {
    const ORVI_CLIP& clip = main.clip;
    CEngineClipInfo record(build.context.Records(), TYPE_VIRTUALCUT, clip.m_cnsStart, clip.m_cnsStop);
    ENGINE_CLIP_INFO& info = record.Info();
    // The stored reference is resolved to an engine timeline relative to the base timeline. The
    // same number goes into the record and later into the note of the cut.
    const std::int32_t played = build.context.Library().GetVirtualCutTimeline(
        clip.m_nIdRef, static_cast<std::uint32_t>(build.context.baseTimeline));
    info.virtualCut.dwRefTimeline = static_cast<std::uint32_t>(played);
    SetMediaRange(info.virtualCut, clip);
    VirtualCutUserDataFromParams(clip, record);
    SetTransitions(build, main, record);

    const std::vector<const ORVI_EFFECT*> effects = SetKnownEffects(build, clip, record, TellHost::Yes);
    // Gain starts at 1, so a clip without effects plays at its full level. All effects are read
    // into this one value before it is set on the record.
    ClipSound sound{.m_fGain = 1};
    for (const ORVI_EFFECT* effect : effects) {
        ReadFadesAndGain(*effect, sound);
    }
    SetSound(info, sound);

    const HRESULT result =
        InsertEngineClip(build.context, record, PlaceById(main), {.storedTrack = main.track.m_nId});
    // Only a plain S_OK is noted, while the volume keys below accept any success code. The note
    // comes straight after the insertion because it looks up the last clip on the track.
    if (result == S_OK) {
        build.NoteVirtualCut(main.engineTrack, played);
    }
    if (Succeeded(result) && !effects.empty()) {
        const InsertedSound inserted(build, PlaceById(main), info);
        // The keys are cleared once, ahead of the loop. Clearing them for each effect would lose
        // those that the effect before it had added.
        inserted.RemoveVolumeKeys();
        for (const ORVI_EFFECT* effect : effects) {
            inserted.AddVolumeKeys(*effect);
        }
    }
}

}  // namespace orvi
