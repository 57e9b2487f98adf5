/*
 * Holds what the clip builders share during one import: the next position on each track, the set
 * of media already known to the host, and the choice of the file that a clip plays. A builder
 * settles the path first, announces the medium, and then appends its record, which moves the place
 * on.
 */
#include "legacy/binary/storyboard_build.h"

#include <algorithm>
#include <utility>

#include "base/saturating.h"
#include "engine/clip_record.h"
#include "engine/volume_envelope.h"
#include "legacy/track_slots.h"
#include "media/media_entry.h"
#include "media/media_probe.h"
#include "platform/file_system.h"
#include "platform/path.h"
#include "project/media_path.h"

namespace orvi {

StoryboardBuild::StoryboardBuild(BuildContext& buildContext, std::unordered_set<Text> checkedMedia)
    : context(buildContext), m_listedMedia(std::move(checkedMedia)) {
    const TrackSlotTable slots = FixedTrackSlots();
    mainVideo.track = slots.mainVideo;
    mainAudio.track = slots.mainAudio;
    effect.track = slots.effect;
    sceneAudio.track = slots.audio[0];
    standaloneAudio.track = slots.audio[1];
    // The check may have put a file in place of a missing one.
    m_listedMedia.merge(ListedMediaPaths(context.media.sources));
}

bool StoryboardBuild::Append(CEngineClipInfo& record, ClipPlace& place) const {
    if (Failed(InsertEngineClip(context, record, place, {.testTime = false}))) {
        return false;
    }
    // Reached only after a successful insertion, so a refused clip leaves no gap and the next one
    // takes its position.
    ++place.position;
    return true;
}

bool StoryboardBuild::AppendSound(CEngineClipInfo& record, ClipPlace& place) const {
    // Append moves the place on, but the envelope needs the position of the sound just inserted,
    // so it is copied first.
    const ClipPlace inserted = place;
    if (!Append(record, place)) {
        return false;
    }
    VolumeEnvelope(context, inserted, LengthOf(record.Info())).SetDefaultVolumeKeys();
    return true;
}

MediaTypes StoryboardBuild::AnnounceMedium(TextView path) {
    MediaContext& media = context.media;
    ORVI_MEDIA_SOURCE source;
    const bool probed = ProbeMediaFile(media, path, source);
    media.host.ConfirmFile(path, source.m_types);
    // The probe is tested first, so a file that fails it is not entered as listed and can still be
    // reported later. The insertion succeeds only for a new path, which keeps the report to one.
    if (probed && m_listedMedia.emplace(path).second) {
        source.m_szDisplayName = FileNameOf(path);
        source.m_bAsk = source.m_bExists = source.m_bProbed = true;
        // The media check is over, so the answer changes nothing: the clip plays the file that it has probed.
        ReportMediaSource(media.host, source);
    }
    return source.m_types;
}

void StoryboardBuild::ReportNotBuilt(const ClipPlace& place, Time start) const {
    ReportClipNotBuilt(context, static_cast<std::uint32_t>(place.track), start);
}

Time StoryboardBuild::StartAfterLastClip(const ClipPlace& place, Time time) const {
    if (place.position == 0) {
        return time;
    }
    CEngineClipInfo last(context.Records());
    const bool read = Succeeded(last.ReadFromEngine(context.engine, place.track, place.position - 1));
    // With a scene at 50 and a last clip that ends at 80, this gives 80; if that clip ends at 30,
    // it gives 50.
    return read ? std::max(time, last.Info().cnsTLEnd) : time;
}

std::unordered_set<Text> ListedMediaPaths(const MediaSourceTable& sources) {
    std::unordered_set<Text> paths;
    for (const ORVI_MEDIA_SOURCE& source : sources) {
        paths.insert(source.m_szPath.str());
    }
    return paths;
}

LegacyMedium CheckLegacyMediaPath(const MediaContext& context, TextView path) {
    if (context.NamesNoFile(path)) {
        // Nothing to find, open or replace, as a URI that would lead out of the fake-image folder or has no
        // folder to lead into; only skipping every missing file gives it up.
        return {TextView(), std::nullopt, context.relinker.SkipsMissing()};
    }
    // A file that exists at its stored path wins over any replacement.
    if (PathExists(path, &context.listings)) {
        return {path, std::nullopt};
    }
    const ORVI_MEDIA_SOURCE* asked = context.sources.FindRelinkedPath(path);
    if (asked != nullptr && asked->IsPresent()) {
        // The path is a view of the text in the source table, so it must not outlive that record.
        return {asked->m_szPath, asked->m_cnsDuration};
    }
    // A listed source whose path is now empty counts as given up, even when missing files are not
    // skipped in general.
    const bool skipped = context.relinker.SkipsMissing() || (asked != nullptr && asked->m_szPath.empty());
    return {skipped ? TextView() : path, std::nullopt, skipped};
}

Time AtSceneSpeed(const LegacySceneRecord& scene, Time length) {
    // The ratio must be above zero, which ReadSceneRecord ensures by putting 1 in place of an
    // unusable one. A length of 10000000 at a ratio of 2 plays for 5000000.
    return Truncate(static_cast<float>(length) / scene.m_fSpeedRatio);
}

}  // namespace orvi
