// Titles, particles, strokes, slide shows, and the templates that a plug-in draws.
#include "engine/export/clip_export.h"
#include "engine/export/export_steps.h"
#include "engine/media_fill.h"
#include "engine/user_data/fill.h"

namespace orvi {
namespace {

// Fills what both template kinds share. The transitions are pushed from here, so the caller's
// insertion has to follow. The user data is not part of this and is filled separately.
void FillTemplate(BuildContext& context, const ORVI_CLIP_Template& clip, std::int32_t track,
                  CEngineClipInfo& record) {
    context.CountProgress();  // A template counts twice.
    TemplateClipPart& part = record.Info().templ;
    SetMediaRange(part, clip);
    SetAspect(part, clip);
    SetPiP(part, clip, record.Arena());
    part.pScriptBuffer = record.Arena().CopyBytes(clip.m_script);
    part.dwScriptBufferSize = static_cast<std::uint32_t>(clip.m_script.size());
    ExportEffects(context, clip, record, UnknownEffects::Report);
    PushTransitions(context, clip, record.Info(), track, TransitionKind::Video);
}

bool InsertTemplate(BuildContext& context, CEngineClipInfo& record, const ExportTarget& target) {
    return Succeeded(InsertEngineClip(context, record, PlaceOf(target),
                                      {.testTime = false, .storedTrack = target.storedTrack}));
}

/// The engine loads this module, so it is always an installed plug-in and never a path of the project's choice.
Text FindPlugInModule(TemplatePlugIns& plugIns, const ORVI_CLIP_3rdTemplate& clip,
                      const ENGINE_CLIP_INFO& info) {
    // Needs the record's user data to be filled already. A block of exactly the expected size is
    // looked up by its signature; with any other size the stored module name is searched among the
    // scanned modules. An empty result means that no plug-in was found.
    const auto* userData = UserDataOf<ThirdPartyTemplateUserData>(info);
    return userData != nullptr ? plugIns.FindTemplatePlugIn(userData->signature)
                               : plugIns.FindScannedModule(clip.m_szModuleName);
}

// Starts a new record, since the template's own is of another type. It does not use BeginRecord,
// because the clip has already been counted as progress. With the same start and stop, the
// transitions that were pushed for the template still lie at its ends.
bool InsertBlackStandIn(BuildContext& context, const ORVI_CLIP_EX& clip, const ExportTarget& target) {
    CEngineClipInfo record(context.Records(), TYPE_MASTER_VIDEO, clip.m_cnsStart, clip.m_cnsStop);
    BeginVideoRecord(record);
    SetColorClip(record, nullptr, {});
    return InsertTemplate(context, record, target);
}

}  // namespace

bool ExportToEngine(BuildContext& context, const ORVI_CLIP_Template& clip, const ExportTarget& target) {
    CEngineClipInfo record = BeginRecord(context, clip, TYPE_TEMPLATE);
    FillTemplate(context, clip, target.track, record);
    FillUserData(context, clip, record);
    return InsertTemplate(context, record, target);
}

bool ExportToEngine(BuildContext& context, const ORVI_CLIP_3rdTemplate& clip, const ExportTarget& target) {
    CEngineClipInfo record = BeginRecord(context, clip, TYPE_3RDPARTY_TEMPLATE);
    FillTemplate(context, clip, target.track, record);
    FillUserData(context, clip, record);

    // Comes after FillUserData, as the signature is read from the record.
    const Text module = FindPlugInModule(context.media.modules.GetTemplatePlugIns(), clip, record.Info());
    if (module.empty()) {
        context.media.host.ReportToHost(HostNotice_TemplatePlugInMissing, {});
        // Returns true when the black clip goes in, so the caller does not count the template as
        // dropped.
        return InsertBlackStandIn(context, clip, target);
    }
    // The engine's record holds a bare pointer, so the name is copied into the arena that lives
    // with the record.
    record.Info().templ.pwszModuleName = record.Arena().CopyText(module);
    return InsertTemplate(context, record, target);
}

}  // namespace orvi
