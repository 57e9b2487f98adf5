/*
 * Converts a TIMELINE element to an ORVI_TIMELINE_EX and back. One attribute table serves both
 * directions, with functions where a value is derived or where a cache path depends on its length.
 * Tracks are read one by one and removed from the tree, so an element can be read only once. A
 * track that fails is dropped and its clips are reported, but it still takes up an index, so
 * reports and stored places follow the order in the file.
 */
#include <algorithm>
#include <optional>
#include <utility>

#include "base/number_text.h"
#include "project/elements/template_3d_xml.h"
#include "project/elements/timeline_xml.h"
#include "timeline/clip_xml.h"
#include "timeline/track_xml.h"
#include "xml/attribute_table.h"
#include "xml/helper.h"

namespace orvi {
namespace {

using Timeline = ORVI_TIMELINE_EX;

constexpr std::string_view kStartAttribute = "START";

// Derived from the tracks held, with no reader: if one of five stored tracks fails to load, the
// next save writes 4.
void WriteTrackCount(const Timeline& timeline, std::string_view name, XmlWriter& writer) {
    writer.SetNumericAttribute(name, timeline.m_tracks.size());
}

template <CacheFile Timeline::*Cache>
void ReadCacheLength(Timeline& timeline, std::string_view value) {
    (timeline.*Cache).m_nLength = ParseInt(value);
}

// Never less than the length of the path that follows, which the next read would cut.
template <CacheFile Timeline::*Cache>
void WriteCacheLength(const Timeline& timeline, std::string_view name, XmlWriter& writer) {
    const CacheFile& cache = timeline.*Cache;
    std::int64_t length = cache.m_nLength;
    // A length of 10 with a path of 24 units is written as 24, and a length of 40 stays 40. Zero
    // or less is left alone, since it means that no path is written.
    if (length > 0 && cache.m_szPath) {
        length = std::max<std::int64_t>(length, std::ssize(*cache.m_szPath));
    }
    writer.SetNumericAttribute(name, length);
}

template <CacheFile Timeline::*Cache>
void ReadCachePath(Timeline& timeline, std::string_view value) {
    CacheFile& cache = timeline.*Cache;
    // The length must already be set when the path arrives, or the path is dropped. The test also
    // keeps a negative length from becoming a huge size in the cast.
    if (cache.m_nLength > 0) {
        cache.m_szPath = CutText(FromUtf8(value), static_cast<std::size_t>(cache.m_nLength));
    }
}

template <CacheFile Timeline::*Cache>
void WriteCachePath(const Timeline& timeline, std::string_view name, XmlWriter& writer) {
    const CacheFile& cache = timeline.*Cache;
    // The same condition as in ReadCachePath, so no path is written that a read would ignore.
    if (cache.m_nLength > 0 && cache.m_szPath) {
        writer.Attribute(name, *cache.m_szPath);
    }
}

constexpr auto kVideoCache = &Timeline::m_videoCache;
constexpr auto kAudioCache = &Timeline::m_audioCache;

constexpr Attribute<Timeline> kTimelineAttributes[] = {
    {"ID", &Timeline::m_nId, Form::Signed},
    {"Name", &Timeline::m_szName},
    {"NumTracks", nullptr, WriteTrackCount},
    {"VBufLen", ReadCacheLength<kVideoCache>, WriteCacheLength<kVideoCache>},
    {"ABufLen", ReadCacheLength<kAudioCache>, WriteCacheLength<kAudioCache>},
    {"VCacheFilePath", ReadCachePath<kVideoCache>, WriteCachePath<kVideoCache>},
    {"ACacheFilePath", ReadCachePath<kAudioCache>, WriteCachePath<kAudioCache>},
    {"OUTSUBFOLDER", &Timeline::m_szOutSubFolder},
    {"FRAMERATE", &Timeline::m_fFrameRate},
};

/// A track that does not load takes all its clips with it, the ones that would have loaded too.
void NoteLeftOutClips(const TimelineReadContext& context, XmlNode track, std::uint32_t trackIndex) {
    // This callback is optional, unlike a failed track's removal, which happens either way.
    if (!context.noteLeftOutClip) {
        return;
    }
    for (const XmlNode clip : track.Children()) {
        if (clip.Is(kClipElement)) {
            context.noteLeftOutClip(trackIndex, ParseInt64(clip.FindAttribute(kStartAttribute).Value()));
        }
    }
}

}  // namespace

ORVI_TIMELINE_EX ReadTimelineEx(const TimelineReadContext& context, XmlNode element) {
    Timeline timeline;
    ReadAttributes(element, kTimelineAttributes, timeline);
    std::uint32_t trackIndex = 0;
    for (XmlNode child = element.FirstChild(); child;) {
        // Taken before the body runs, because a removed child no longer leads to its sibling.
        const XmlNode next = child.Next();
        if (child.Is(kTrackElement)) {
            if (std::optional<Track> track = ReadTrackEx(context, child)) {
                // Keeps the place in the file, which can differ from the place in the vector: if
                // the second of three tracks fails, the vector holds stored places 0 and 2.
                CommonPart(*track).m_storedPlace = trackIndex;
                AppendWithin(context.budget, kTrackElement, timeline.m_tracks, std::move(*track));
            } else {
                // Must come before the removal below, as it reads the clips from the track's
                // element.
                NoteLeftOutClips(context, child, trackIndex);
            }
            ++trackIndex;
            // The tracks are nearly all of a long project's tree, so the model replaces them as it grows.
            CXMLHelper::Remove(child);
        } else if (child.Is(k3DTemplateElement)) {
            Read3DTemplate(child, timeline.m_3dTemplateClips, context.budget);
        }
        child = next;
    }
    return timeline;
}

void WriteTimelineEx(XmlWriter& writer, const ORVI_TIMELINE_EX& timeline) {
    writer.Element(kTimelineElement, [&] {
        WriteAttributes(writer, kTimelineAttributes, timeline);
        for (const Track& track : timeline.m_tracks) {
            WriteTrackEx(writer, track);
        }
        Write3DTemplate(writer, timeline.m_3dTemplateClips);
    });
}

}  // namespace orvi
