/*
 * Converts between source records and the entries exchanged with the host, and sends the two
 * reports that carry such entries. Outgoing entries are built in layers: `EntryNaming` fills the
 * identifying fields, `EntryDescribing` adds mode and types, and `ReportMediaSource` attaches the
 * lists. The first two leave the list pointers unset.
 */
#include "media/media_entry.h"

#include <span>
#include <vector>

#include "base/bytes.h"

namespace orvi {
namespace {

// The parameter of the callbacks that report, as against those that ask.
constexpr std::uint32_t kReport = 1;

struct EntryKind {
    MediaEntryType type;
    MediaKind kind;
};

// Read in both directions, from type to kind and from kind to type, so a new kind of medium needs
// just one row here.
constexpr EntryKind kEntryKinds[] = {
    {MediaEntry_Video, MediaKind_Video},
    {MediaEntry_Audio, MediaKind_Audio},
    {MediaEntry_Image, MediaKind_Image},
};

}  // namespace

ORVI_MEDIA_SOURCE SourceFromEntry(const ORVI_MEDIA_ENTRY& entry) {
    ORVI_MEDIA_SOURCE source;
    // The flag is set whatever the entry's own `bAsk` says. The ID stays 0, since an entry brings
    // none.
    source.m_bAsk = true;
    source.m_szPath = ReadField(entry.szPath);
    source.m_szDisplayName = ReadField(entry.szDisplayName);
    source.m_dwStereoMode = entry.dwStereoMode;
    source.m_types = entry.types;
    // A type without a row leaves the kind that came with `entry.types`.
    for (const auto& [type, kind] : kEntryKinds) {
        if (entry.dwType == type) {
            source.m_types.dwKind = kind;
        }
    }
    for (const ORVI_MEDIA_NAME& name : SpanOf(entry.pNames, entry.nNameCount)) {
        source.m_subFolderNames.emplace_back(ReadField(name.szName));
    }
    if (entry.dwType == MediaEntry_Video) {
        const auto scenes = SpanOf(entry.pScenes, entry.nSceneCount);
        source.m_scenes.assign(scenes.begin(), scenes.end());
    }
    return source;
}

ORVI_MEDIA_ENTRY EntryNaming(const ORVI_MEDIA_SOURCE& source) {
    // A record whose kind has no row goes out as video. The types stay zero unless
    // `EntryDescribing` fills them in.
    ORVI_MEDIA_ENTRY entry{.dwType = MediaEntry_Video, .bAsk = source.m_bAsk, .types = {0, 0, 0, 0}};
    for (const auto& [type, kind] : kEntryKinds) {
        if (source.Is(kind)) {
            entry.dwType = type;
        }
    }
    WriteField(entry.szPath, source.m_szPath);
    WriteField(entry.szDisplayName, source.m_szDisplayName);
    return entry;
}

ORVI_MEDIA_ENTRY EntryDescribing(const ORVI_MEDIA_SOURCE& source) {
    ORVI_MEDIA_ENTRY entry = EntryNaming(source);
    entry.dwStereoMode = source.m_dwStereoMode;
    entry.types = source.m_types;
    return entry;
}

bool ReportMediaSource(const HostLink& host, const ORVI_MEDIA_SOURCE& source) {
    std::vector<ORVI_MEDIA_NAME> names;
    for (const FieldText& name : source.m_subFolderNames) {
        WriteField(names.emplace_back().szName, name);
    }

    ORVI_MEDIA_ENTRY entry = EntryDescribing(source);
    // The entry only borrows the local names and the scenes of `source`, so it must be sent before
    // this function returns and must not be kept.
    entry.pNames = names.data();
    entry.nNameCount = static_cast<std::int32_t>(names.size());
    if (source.Is(MediaKind_Video)) {
        entry.pScenes = source.m_scenes.data();
        entry.nSceneCount = static_cast<std::int32_t>(source.m_scenes.size());
    }
    return host.SendMediaEntry(HostCallback_MediaSource, kReport, entry) != 0;
}

void ReportExtraMedia(const HostLink& host, TextView name) {
    ORVI_MEDIA_ENTRY entry{.dwType = MediaEntry_Extra, .types = {0, 0, 0, 0}};
    WriteField(entry.szDisplayName, name);
    host.SendMediaEntry(HostCallback_ExtraMedia, kReport, entry);
}

}  // namespace orvi
