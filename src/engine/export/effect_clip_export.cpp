// The clips of an effect track.
#include "engine/effects/effect_export.h"
#include "engine/export/clip_export.h"
#include "engine/export/export_steps.h"

namespace orvi {

// Only the first effect of the clip goes in. A clip without one, or whose effect is not available,
// stays out and the caller gets false.
bool ExportToEngine(BuildContext& context, const ORVI_CLIP_Effect& clip, const ExportTarget& target) {
    if (clip.m_effects.empty()) {
        ReportClipNotBuilt(context, StoredTrackOf(target), clip.m_cnsStart);
        return false;
    }
    const ORVI_EFFECT_EX& effect = clip.m_effects.front();
    if (!IsEffectAvailable(context.media.modules, effect.m_szGuid)) {
        context.media.host.ReportToHost(HostNotice_EffectUnknown, effect.m_szGuid);
        return false;
    }
    CEngineClipInfo record(context.Records(), TYPE_EFFECT, clip.m_cnsStart, clip.m_cnsStop);
    // The effect is built with the record's own arena, so the record has to live until the
    // insertion is done.
    record.Info().effect = ExportEffect(context.media.modules, effect, record.Arena());
    return Succeeded(InsertEngineClip(context, record, PlaceOf(target), {.storedTrack = target.storedTrack}));
}

}  // namespace orvi
