/*
 * Rebuilds a stored timeline in the engine: cache paths first, then the tracks with their clips,
 * and the 3D template clips last. Each track is appended before its state, volume and clips are
 * set, because those address it by index. Every clip goes to the export for its own kind, and one
 * that stays out is noted in the relations if this is the base timeline.
 */
#include "engine/export/timeline_export.h"

#include <cstdint>
#include <variant>

#include "engine/export/clip_export.h"
#include "engine/template_3d_clip.h"

namespace orvi {
namespace {

// Every clip goes in at the front, so the last goes first.
void ExportClips(BuildContext& context, const std::vector<Clip>& clips, const ExportTarget& target) {
    // The host's relation list describes the project's first timeline only.
    const bool hasRelations = context.currentTimeline == context.baseTimeline;
    // The test comes before the decrement takes effect in the body: three clips give 2, 1, 0, and
    // an empty list gives no pass.
    for (std::size_t position = clips.size(); position-- > 0;) {
        const bool inserted =
            Visit(clips[position], [&](const auto& clip) { return ExportToEngine(context, clip, target); });
        if (!inserted && hasRelations) {
            // The position is the clip's index in the stored list, which earlier drops do not
            // shift.
            context.relations.AddDroppedObject(target.track, static_cast<std::int32_t>(position));
        }
    }
}

void ExportTrack(BuildContext& context, const Track& track, const ExportTarget& target) {
    IKelvoEditEngine& engine = context.engine;
    context.AppendTrack(static_cast<EngineTrackType>(GetTrackType(track)));
    engine.SetTrackState(target.track, static_cast<std::uint32_t>(CommonPart(track).m_bValid));
    // Only audio tracks have a gain to pass on.
    if (const auto* audio = std::get_if<ORVI_AudioTRACK>(&track)) {
        engine.SetTrackVolume(target.track, audio->m_fGain);
    }
    ExportClips(context, CommonPart(track).m_clips, target);
}

}  // namespace

void ExportToEngine(BuildContext& context, const ORVI_TIMELINE_EX& timeline) {
    IKelvoEditEngine& engine = context.engine;
    if (const std::optional<Text>& path = timeline.m_videoCache.m_szPath) {
        engine.SetVideoCacheFilePath(path->c_str(), kCurrentTimeline);
    }
    if (const std::optional<Text>& path = timeline.m_audioCache.m_szPath) {
        engine.SetAudioCacheFilePath(path->c_str(), kCurrentTimeline);
    }

    ExportTarget target{.frameRate = timeline.m_fFrameRate};
    // The engine's index counts up from 0 with each appended track, while the stored place is
    // carried beside it for what the host is told.
    for (const Track& track : timeline.m_tracks) {
        target.storedTrack = CommonPart(track).m_storedPlace;
        ExportTrack(context, track, target);
        ++target.track;
    }

    for (const ORVI_3DTEMPLATE_CLIP& clip : timeline.m_3dTemplateClips) {
        Add3DTemplateClip(engine, clip);
    }
}

}  // namespace orvi
