/*
 * Builds a project timeline out of the one selected in the engine, and tells whether such a
 * capture would have anything in it. The import reads the cache paths, the frame rate, the 3D
 * template and then the tracks into one `ORVI_TIMELINE_EX`. The import and the content check share
 * one walk over the tracks, which they steer by what their callback returns. What is lost on the
 * way is not returned but set in `context.lostContent`, so a timeline comes back even when tracks
 * were dropped.
 */
#include "engine/import/timeline_import.h"

#include <optional>
#include <utility>

#include "base/interface_ptr.h"
#include "base/number_text.h"
#include "engine/import/track_import.h"
#include "media/search/search_index.h"

namespace orvi {
namespace {

using CachePathGetter = HRESULT (IKelvoEditEngine::*)(char16_t*, std::uint32_t*, std::int32_t);

// Asks twice: a call without a buffer gives the length, and a second one fills a buffer of that
// size.
CacheFile ReadCacheFile(IKelvoEditEngine& engine, CachePathGetter getPath) {
    std::uint32_t length = 0;
    (engine.*getPath)(nullptr, &length, kCurrentTimeline);
    // Read as signed, so a length of 0x80000000 or more turns negative and counts as no path, like
    // 0.
    const auto reportedLength = static_cast<std::int32_t>(length);
    if (reportedLength <= 0) {
        return {};
    }
    // The extra zeroed unit ends the text even if the engine fills all the units that it reported:
    // a length of 10 gives a buffer of 11.
    Text buffer(std::size_t{length} + 1, u'\0');
    (engine.*getPath)(buffer.data(), &length, kCurrentTimeline);
    // The length stays as first reported, while the text ends at its first NUL, so the two can
    // differ.
    return {reportedLength, Text(UpToNul(TextView(buffer)))};
}

double ReadFrameRate(IKelvoEditEngine& engine) {
    float rate = 0;
    // An engine that does not offer this interface leaves the rate at 0.
    if (const auto format = Query<IKelvoProjectFormat>(&engine)) {
        format->GetFrameRate(&rate);
    }
    return rate;
}

ORVI_3DTEMPLATE_CLIP Template3DFromEngine(const ENGINE_3DTEMPLATE_INFO& info) {
    ORVI_3DTEMPLATE_CLIP clip;
    clip.m_szFileName = ReadField(info.szFileName);
    clip.m_szPreRenderFileName = ViewOf(info.pwszPreRenderFile);
    clip.m_szPreRenderMaskFileName = ViewOf(info.pwszPreRenderMaskFile);
    clip.m_dwPreRenderVideoStretchMode = info.dwPreRenderVideoStretchMode;
    clip.m_dwSubTextureStretchMode = info.dwSubTextureStretchMode;
    clip.m_dwPreferSetting = info.dwPreferSetting;
    clip.m_bEnable3DSceneFovX = info.bEnable3DSceneFovX != 0;
    clip.m_cnsStart = info.cnsStart;
    clip.m_cnsStop = info.cnsStop;
    clip.m_cnsMediaStart = info.cnsMediaStart;
    clip.m_cnsMediaStop = info.cnsMediaStop;
    clip.m_data = ToBytes(ViewOf(info.pData, info.dwDataSize));
    clip.m_dwSrcStereoType = info.dwSrcStereoType;
    clip.m_dwAspectRatioX = info.dwAspectRatioX;
    clip.m_dwAspectRatioY = info.dwAspectRatioY;
    // The engine has one background at most, the project a list: without a path the list stays
    // empty.
    if (info.pwszBackgroundFile != nullptr) {
        clip.m_backgroundFiles.push_back({
            .m_szName = FieldText(info.pwszBackgroundFile),
            .m_dwStretchMode = info.dwBackgroundStretchMode,
            .m_cnsMediaStart = info.cnsBackgroundMediaStart,
            .m_cnsMediaStop = info.cnsBackgroundMediaStop,
            .m_bRepeat = info.bBackgroundRepeat != 0,
        });
    }
    for (const Template3DKeyFrame& key : SpanOf(info.pKeyFrames, info.dwKeyFrameCount)) {
        clip.m_keyFrames.push_back({DecimalText(key.cnsTime), DecimalText(key.cnsDuration)});
    }
    return clip;
}

void Import3DTemplateClip(IKelvoEditEngine& engine, ORVI_TIMELINE_EX& timeline) {
    ENGINE_3DTEMPLATE_INFO info{};
    if (Succeeded(engine.Get3DTemplate(&info, kCurrentTimeline))) {
        const ORVI_3DTEMPLATE_CLIP& clip = timeline.m_3dTemplateClips.emplace_back(Template3DFromEngine(info));
        // A file that the index does not find leaves the folder name empty.
        timeline.m_szOutSubFolder = FindIndexedMedia(clip.m_szFileName).value_or(Text());
    }
}

/// Hands a new track for each engine track of the selected timeline, with its index, to `take`, until `take`
/// returns false. A track of an unknown type is none of a project's, so it is passed over and loses nothing.
/// False when the walk stops before the end, as it does when a track cannot be read.
template <class Take>
bool ForEachTrack(IKelvoEditEngine& engine, Take take) {
    const std::int32_t count = engine.GetTrackCount(kCurrentTimeline);
    // A negative count is a failed walk, unlike 0, which is a complete walk over no tracks.
    if (count < 0) {
        return false;
    }
    for (std::int32_t index = 0; index < count; ++index) {
        ENGINE_TRACK_INFO info{};
        if (engine.GetTrackInfo(index, &info, kCurrentTimeline) != S_OK) {
            return false;
        }
        std::optional<Track> track = NewTrack(static_cast<std::uint32_t>(info.dwTrackType));
        // An unknown type still uses up its index: if the second of three tracks is unknown,
        // `take` gets 0 and 2.
        if (track && !take(*track, index)) {
            return false;
        }
    }
    return true;
}

void ImportTracks(CaptureContext& context, ORVI_TIMELINE_EX& timeline) {
    const bool whole = ForEachTrack(context.engine, [&](Track& track, std::int32_t index) {
        if (ImportFromEngine(context, track, index)) {
            timeline.m_tracks.push_back(std::move(track));
        } else {
            context.lostContent = true;
        }
        // True even after a failed track, so that the ones behind it are still imported.
        return true;
    });
    // Adds to the flag, since a complete walk must not clear a loss that was noted earlier.
    context.lostContent |= !whole;
}

}  // namespace

ORVI_TIMELINE_EX ImportFromEngine(CaptureContext& context) {
    ORVI_TIMELINE_EX timeline;
    timeline.m_videoCache = ReadCacheFile(context.engine, &IKelvoEditEngine::GetVideoCacheFilePath);
    timeline.m_audioCache = ReadCacheFile(context.engine, &IKelvoEditEngine::GetAudioCacheFilePath);
    timeline.m_fFrameRate = ReadFrameRate(context.engine);
    Import3DTemplateClip(context.engine, timeline);
    ImportTracks(context, timeline);
    return timeline;
}

bool HoldsContent(CaptureContext& context) {
    ENGINE_3DTEMPLATE_INFO template3D{};
    if (Succeeded(context.engine.Get3DTemplate(&template3D, kCurrentTimeline))) {
        return true;
    }
    // The walk stops early at the first track with clips or at one that cannot be read, so
    // stopping is itself the answer. With clips on the second of three tracks, the third is not
    // looked at.
    return !ForEachTrack(context.engine, [&context](const Track& /*track*/, std::int32_t index) {
        return !HoldsClips(context, index);
    });
}

}  // namespace orvi
