/*
 * Turns engine clip records into stored clips, with one ImportFromEngine overload for each stored
 * kind. Each begins with BeginClip, which sets the id and the timeline range that later steps
 * read, and then copies what its part of the record holds. Media are looked up in the library, or
 * entered there, and the clip keeps their id. Mute and volume keys are asked of the engine by
 * track and index. Where a clip takes both effects and sound, the sound comes later, so that its
 * volume effect lies behind the others.
 */
#include "engine/import/clip_import.h"

#include <utility>

#include "base/number_text.h"
#include "engine/attributes/attribute_import.h"
#include "engine/clip_record.h"
#include "engine/import/effect_import.h"
#include "engine/import/library_media.h"
#include "engine/user_data/capture.h"
#include "engine/volume_envelope.h"
#include "orvi/engine/user_data.h"

namespace orvi {
namespace {

void BeginClip(ORVI_CLIP_EX& clip, const ImportSource& source) {
    const ENGINE_CLIP_INFO& info = source.Info();
    // Without a header at the start of the user data the mark id keeps the value that the clip
    // came with.
    if (const auto* header = UserDataBeginning<UserDataHeader>(info)) {
        clip.m_nMarkId = header->nMarkId;
    }
    clip.m_nId = source.index;
    clip.m_cnsStart = info.cnsTLBegin;
    clip.m_cnsStop = info.cnsTLEnd;
}

template <class Part>
void ImportMediaRange(ORVI_CLIP_EX& clip, const Part& part) {
    clip.m_cnsMediaStart = part.cnsInPoint;
    clip.m_cnsMediaStop = part.cnsOutPoint;
}

template <class Part>
void ImportPiP(ClipPiP& clip, const Part& part) {
    clip.m_pipParam = ToBytes(ViewOf(part.pPipBuffer, part.dwPipBufferSize));
}

/// What templates and virtual cuts, the pictures without a file, have in common.
template <class Kind, class Part>
void ImportDrawnPicture(Kind& clip, const Part& part, TextView name) {
    ImportMediaRange(clip, part);
    ImportPiP(clip, part);
    clip.m_dwAspectX = static_cast<std::uint32_t>(part.AspectRatioX);
    clip.m_dwAspectY = static_cast<std::uint32_t>(part.AspectRatioY);
    clip.m_szName = name;
    // Not read from the record: templates and virtual cuts are both stored as stretched.
    clip.m_szStretchMode = StretchModeText(EngineStretchMode::Stretch);
}

void TemplateClipFromEngine(ORVI_CLIP_Template& clip, const ImportSource& source, TextView name) {
    const TemplateClipPart& part = source.Info().templ;
    BeginClip(clip, source);
    ImportDrawnPicture(clip, part, name);
    // A template's scene is simply its media range.
    clip.m_cnsSceneStart = part.cnsInPoint;
    clip.m_cnsSceneStop = part.cnsOutPoint;
    clip.m_script = ToBytes(ViewOf(part.pScriptBuffer, part.dwScriptBufferSize));
    // Effects of a template are stored with 0 for both times, where those of a video clip take the
    // clip's start and stop.
    ImportEffects(clip, source.Info(), 0, 0);
    ImportTransitions(clip, source.Info(), source.index);
}

bool IsMuted(IKelvoEditEngine& engine, const ImportSource& source) {
    return engine.GetClipMute(source.track, source.index, kCurrentTimeline) != 0;
}

/// The gain, the fades, and the volume keys as an effect behind the clip's others.
template <class Kind>
void ImportSound(IKelvoEditEngine& engine, Kind& clip, const ImportSource& source) {
    // Assigns the ClipSound base alone, so the id, the times and the medium set before stay as
    // they are.
    static_cast<ClipSound&>(clip) = SoundOf(source.Info());

    const std::int32_t count = engine.GetVolumeKeyCount(source.track, source.index, kCurrentTimeline);
    if (count <= 0) {
        return;
    }
    // All keys go into one parameter of one effect: three engine keys become a single effect whose
    // single parameter has three keys. The export of a virtual cut recognises it by the identifier
    // or by this parameter.
    ORVI_PARAM_EX keys{kVolumeKeysParam, kTypeFloat};
    for (std::int32_t i = 0; i < count; ++i) {
        Time time = 0;
        float gain = 0;
        engine.GetVolumeKey(source.track, source.index, i, &time, &gain, kCurrentTimeline);
        keys.m_keys.push_back({time, FixedText(gain)});
    }
    ORVI_EFFECT_EX& effect = clip.m_effects.emplace_back();
    effect.m_szGuid = kVolumeEffectId;
    effect.m_params.push_back(std::move(keys));
}

}  // namespace

void ImportFromEngine(CaptureContext& context, ORVI_CLIP_Video& clip, const ImportSource& source) {
    const ENGINE_CLIP_INFO& info = source.Info();
    const VideoClipPart& video = info.video;
    IKelvoClipAttributes* object = source.record.Object();

    BeginClip(clip, source);
    // A linked clip must skip the lookup, because ResolveLibraryMedia also adds what it does not
    // find.
    const bool isLinked = object != nullptr && IsLinkedUsage(*object);
    clip.m_nIdRef = isLinked ? kNoLibraryObject : ResolveLibraryMedia(context.media, info);
    ImportMediaRange(clip, video);
    ImportPiP(clip, video);
    clip.m_cnsSceneStart = video.cnsSceneBegin;
    clip.m_cnsSceneStop = video.cnsSceneEnd;
    clip.m_szStretchMode = StretchModeText(video.StretchMode);
    clip.m_nPanoVisionMode = static_cast<std::int32_t>(video.dwPanoVisionMode);
    clip.m_bMotionPicture = static_cast<std::int32_t>(video.bMotionPicture);
    CaptureUserData(context, clip, info);
    if (object != nullptr) {
        ComponentsFromEngine(context, clip, *object);
        AttributesFromEngine(clip, *object);
    }
    // BeginClip has set both times, so the effects span the whole clip.
    ImportEffects(clip, info, clip.m_cnsStart, clip.m_cnsStop);
    ImportTransitions(clip, info, source.index);
}

void ImportFromEngine(CaptureContext& context, ORVI_CLIP_Audio& clip, const ImportSource& source) {
    const ENGINE_CLIP_INFO& info = source.Info();
    BeginClip(clip, source);
    clip.m_nIdRef = ResolveLibraryMedia(context.media, info);
    ImportMediaRange(clip, info.audio);
    // The track in the source has to be right for this and for the volume keys, as the engine
    // finds the clip by track and index.
    clip.m_bMute = IsMuted(context.engine, source);
    CaptureUserData(context, clip, info);
    if (IKelvoClipAttributes* object = source.record.Object()) {
        ComponentsFromEngine(context, clip, *object);
    }
    ImportSound(context.engine, clip, source);
    ImportTransitions(clip, info, source.index);
}

void ImportFromEngine(CaptureContext& context, ORVI_CLIP_SmartSound& clip, const ImportSource& source) {
    const SmartSoundClipPart& part = source.Info().smartSound;
    BeginClip(clip, source);
    clip.m_nIdRef =
        static_cast<std::int32_t>(context.Library().FindOrAddSmartSoundObject(ViewOf(part.pwszFileName)));
    clip.m_dwVFlag = part.dwVFlag;
    clip.m_bMute = IsMuted(context.engine, source);
    CaptureUserData(context, clip, source.Info());
    ImportSound(context.engine, clip, source);
}

void ImportFromEngine(CaptureContext&, ORVI_CLIP_Effect& clip, const ImportSource& source) {
    BeginClip(clip, source);
    clip.m_bEffectValid = static_cast<std::int32_t>(source.Info().bValid);
    // Unlike ImportEffects, this also keeps an effect without an identifier, so the clip does not
    // end up empty. The id and times of the effect are those of the clip.
    ORVI_EFFECT_EX& effect = clip.m_effects.emplace_back(EffectFromEngine(source.Info().effect));
    effect.m_nId = source.index;
    effect.m_cnsStart = clip.m_cnsStart;
    effect.m_cnsStop = clip.m_cnsStop;
}

void ImportFromEngine(CaptureContext& context, ORVI_CLIP_Template& clip, const ImportSource& source) {
    TemplateClipFromEngine(clip, source, u"TEMPLATE_CLIP");
    CaptureUserData(context, clip, source.Info());
}

void ImportFromEngine(CaptureContext& context, ORVI_CLIP_3rdTemplate& clip, const ImportSource& source) {
    TemplateClipFromEngine(clip, source, u"3rdTEMPLATE_CLIP");
    clip.m_szModuleName = ViewOf(source.Info().templ.pwszModuleName);
    CaptureUserData(context, clip, source.Info());
}

bool ImportFromEngine(CaptureContext& context, ORVI_CLIP_VirtualCut& clip, const ImportSource& source) {
    const ENGINE_CLIP_INFO& info = source.Info();
    BeginClip(clip, source);
    clip.m_nIdRef =
        static_cast<std::int32_t>(context.Library().FindOrAddVirtualCutObject(info.virtualCut.dwRefTimeline));
    ImportDrawnPicture(clip, info.virtualCut, u"VIRTUAL CUT CLIP");
    // A length, not a media position: a clip 300 units long whose media starts at 100 gets 300
    // here, not 400.
    clip.m_cnsSceneStop = LengthOf(info);
    // On failure the library object has already been looked up or added, and the clip still lacks
    // its transitions, effects and sound, so a caller cannot take it as complete.
    if (!CaptureUserData(context, clip, info)) {
        return false;
    }
    ImportTransitions(clip, info, source.index);
    ImportEffects(clip, info, clip.m_cnsStart, clip.m_cnsStop);
    ImportSound(context.engine, clip, source);
    return true;
}

}  // namespace orvi
