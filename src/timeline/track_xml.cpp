/*
 * Turns a TRACK element into a track and back. On reading, TYPE comes first because it decides
 * which kind is built; the clips follow, and the other attributes are taken only once every clip
 * has been accepted. Each kind has a table of the shared attributes, and audio tracks have a
 * second one for what they add.
 */
#include "timeline/track_xml.h"

#include <utility>

#include "base/number_text.h"
#include "timeline/clip_xml.h"
#include "xml/attribute_table.h"

namespace orvi {
namespace {

constexpr std::string_view kTypeAttribute = "TYPE";

constexpr TextView TagOf(const ORVI_VideoTRACK& /*track*/) {
    return u"ORVI_VideoTRACK";
}

constexpr TextView TagOf(const ORVI_AudioTRACK& /*track*/) {
    return u"ORVI_AudioTRACK";
}

constexpr TextView TagOf(const ORVI_EffectTRACK& /*track*/) {
    return u"ORVI_EffectTRACK";
}

template <class Kind>
void WriteTag(const Kind& track, std::string_view name, XmlWriter& writer) {
    writer.Attribute(name, TagOf(track));
}

template <class Kind>
void WriteType(const Kind& /*track*/, std::string_view name, XmlWriter& writer) {
    writer.SetNumericAttribute(name, Kind::kTrackType);
}

template <class Kind>
constexpr Attribute<Kind> kTrackAttributes[4] = {
    {"ID", &ORVI_TRACK_EX::m_nId},
    {"NAME", nullptr, WriteTag<Kind>},
    {kTypeAttribute, nullptr, WriteType<Kind>},
    {"TRACKVALID", &ORVI_TRACK_EX::m_bValid},
};

constexpr Attribute<ORVI_AudioTRACK> kAudioTrackAttributes[] = {
    {"FGAIN", &ORVI_AudioTRACK::m_fGain},
};

bool ReadClips(const TimelineReadContext& context, XmlNode element, Track& track) {
    // A reference into the track itself, so the clips need no move at the end.
    std::vector<Clip>& clips = CommonPart(track).m_clips;
    ReserveWithin(context.budget, kClipElement, clips, CountChildren(element, kClipElement));
    for (const XmlNode child : element.Children()) {
        if (!child.Is(kClipElement)) {
            continue;
        }
        std::optional<Clip> clip = NewClipFor(child);
        // One unsuitable clip rejects the whole track, along with the clips read before it. An
        // effect clip on a track of type 1, for example, ends the reading here, before its own
        // contents are read.
        if (!clip || !Accepts(track, *clip)) {
            return false;
        }
        ReadClipEx(context, child, clips.emplace_back(std::move(*clip)));
    }
    return true;
}

}  // namespace

std::optional<Track> ReadTrackEx(const TimelineReadContext& context, XmlNode element) {
    // Any number other than 1, 2 or 3 gives no track.
    std::optional<Track> track = NewTrack(ParseUInt(element.FindAttribute(kTypeAttribute).Value()));
    if (!track || !ReadClips(context, element, *track)) {
        return std::nullopt;
    }
    Visit(*track, [&]<class Kind>(Kind& kind) { ReadAttributes(element, kTrackAttributes<Kind>, kind); });
    if (auto* audio = std::get_if<ORVI_AudioTRACK>(&*track)) {
        ReadAttributes(element, kAudioTrackAttributes, *audio);
    }
    // `m_storedPlace` is still unset at this point; this function does not know the element's
    // position in its timeline.
    return track;
}

void WriteTrackEx(XmlWriter& writer, const Track& track) {
    writer.Element(kTrackElement, [&] {
        Visit(track,
              [&]<class Kind>(const Kind& kind) { WriteAttributes(writer, kTrackAttributes<Kind>, kind); });
        if (const auto* audio = std::get_if<ORVI_AudioTRACK>(&track)) {
            WriteAttributes(writer, kAudioTrackAttributes, *audio);
        }
        // The clips come after both tables, since attributes belong to the start tag and child
        // elements follow it.
        for (const Clip& clip : CommonPart(track).m_clips) {
            WriteClipEx(writer, clip);
        }
    });
}

}  // namespace orvi
