/*
 * Keeps the stored links and groups of clips right when clips are left out of their tracks. The
 * fixer collects the dropped positions of each track, works out from them where a remaining clip
 * ends up, and rewrites the stored XML with the new positions. All drops must be added before a
 * position is remapped, since each one can shift the result.
 */
#include "engine/relation_list.h"

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>

#include "base/number_text.h"
#include "xml/document.h"

namespace orvi {
namespace {

constexpr std::string_view kRootElement = "RelationList";

/// Links and groups are stored alike: a list of sets of clips.
struct RelationKind {
    std::string_view listElement;
    std::string_view setElement;
};

constexpr RelationKind kRelationKinds[] = {
    {"LinkObjectList", "LinkObject"},
    {"GroupObjectList", "GroupObject"},
};

struct ClipReference {
    std::int32_t track = 0;
    std::int32_t position = 0;

    // Lets `FixRelationListBuffer` see whether remapping changed a set by comparing it as a whole.
    friend bool operator==(const ClipReference&, const ClipReference&) = default;
};

using ClipSet = std::vector<ClipReference>;

std::vector<XmlNode> SelectSets(const CXMLDocument& document, const RelationKind& kind) {
    // The path becomes "//RelationList/LinkObjectList/LinkObject"; two slashes at the start of an
    // XPath match at any depth.
    std::string path = "/";
    for (const std::string_view step : {kRootElement, kind.listElement, kind.setElement}) {
        path.append("/").append(step);
    }
    return document.SelectNodes(path);
}

// The two attributes are told by their order, whatever their names.
ClipSet ReadSet(XmlNode element) {
    ClipSet clips;
    for (const XmlNode child : element.Children()) {
        const XmlAttribute track = *child.Attributes().begin();
        // An element with fewer than two attributes is skipped. That alone does not count as a
        // change, as the set is compared only after reading.
        if (track && track.Next()) {
            clips.push_back({ParseInt(track.Value()), ParseInt(track.Next().Value())});
        }
    }
    return clips;
}

void WriteSet(CXMLDocument& document, XmlNode element, const ClipSet& clips) {
    for (const ClipReference& clip : clips) {
        document.SelectAttributes(document.AppendElement(element, "Object"));
        // The track must be written first, because `ReadSet` goes by the order.
        document.SetIntAttribute("TrackIndex", clip.track);
        document.SetIntAttribute("ObjectIndex", clip.position);
    }
}

// Leaves out the dropped clips and moves the others up; track numbers and the order of the set
// stay.
ClipSet RemapSet(const RelationListFixer& fixer, const ClipSet& clips) {
    ClipSet kept;
    for (const ClipReference& clip : clips) {
        if (const std::optional<std::int32_t> position = fixer.RemapObjectIndex(clip.track, clip.position)) {
            kept.push_back({clip.track, *position});
        }
    }
    return kept;
}

}  // namespace

void RelationListFixer::AddDroppedObject(std::int32_t track, std::int32_t position) {
    if (position < 0) {
        return;
    }
    // Tracks are built from their last clip, so this appends.
    std::vector<std::int32_t>& dropped = m_dropped[track];
    const auto place = std::lower_bound(dropped.begin(), dropped.end(), position, std::greater<>());
    // A position is kept once, since a duplicate would be counted twice in `RemapObjectIndex` and
    // shift the clips after it too far.
    if (place == dropped.end() || *place != position) {
        dropped.insert(place, position);
    }
}

std::optional<std::int32_t> RelationListFixer::RemapObjectIndex(std::int32_t track,
                                                                std::int32_t position) const {
    const auto entry = m_dropped.find(track);
    if (entry == m_dropped.end()) {
        return position;
    }
    const std::vector<std::int32_t>& dropped = entry->second;
    // The list runs from high to low, so this finds the first dropped position that is not above
    // `position`, and all from there to the end are at or below it. With 7, 4 and 1 dropped,
    // position 5 finds the 4, has two drops before it and becomes 3; position 4 is itself dropped,
    // and 0 stays 0.
    const auto notAfter = std::lower_bound(dropped.begin(), dropped.end(), position, std::greater<>());
    if (notAfter != dropped.end() && *notAfter == position) {
        return std::nullopt;
    }
    return position - static_cast<std::int32_t>(dropped.end() - notAfter);
}

void RelationListFixer::FixRelationListBuffer(Bytes& buffer) const {
    CXMLDocument stored;
    // Without drops the buffer is not even parsed, and one that does not parse is left as it is.
    if (m_dropped.empty() || Failed(stored.LoadXml(BytesToText(buffer)))) {
        return;
    }

    bool changed = false;
    CXMLDocument fixed;
    const XmlNode root = fixed.AppendRootElement(kRootElement);
    for (const RelationKind& kind : kRelationKinds) {
        const XmlNode list = fixed.AppendElement(root, kind.listElement);
        for (const XmlNode element : SelectSets(stored, kind)) {
            const ClipSet clips = ReadSet(element);
            const ClipSet kept = RemapSet(*this, clips);
            changed = changed || kept != clips;
            // A relation needs two clips: if one of a pair is dropped, the whole set goes.
            if (kept.size() >= 2) {
                WriteSet(fixed, fixed.AppendElement(list, kind.setElement), kept);
            }
        }
    }

    // If every position stayed the same, the buffer keeps its exact bytes, even when the new
    // document left out a set that already had fewer than two clips.
    if (changed) {
        buffer = TextToBytes(fixed.GetXml());
        buffer.resize(buffer.size() - sizeof(char16_t));  // The host's text has no terminator.
    }
}

}  // namespace orvi
