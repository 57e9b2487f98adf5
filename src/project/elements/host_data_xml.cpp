/*
 * Moves chapter points, playlist points and info buffers between HostData and their XML elements.
 * The points go through attribute tables, where one row serves both reading and writing, and the
 * buffers through a name table indexed by kind. The buffers under TITLE share one list for both
 * directions; the key-frame buffer is not in it and is reached only by calling ReadInfoBuffer or
 * WriteInfoBuffer directly.
 */
#include "project/elements/host_data_xml.h"

#include <iterator>

#include "project/elements/records_xml.h"
#include "xml/buffer_attributes.h"

namespace orvi {
namespace {

constexpr std::string_view kChapterElement = "CHAPTER";
constexpr std::string_view kPlaylistElement = "PLAYLIST";
constexpr std::string_view kEntryPointElement = "ENTRYPOINT";

// By `PlaylistPointType`.
constexpr std::string_view kPlaylistTypes[] = {"BEGIN", "CHAPTER", "END"};

// Unlike everywhere else, the words in an entry point are read without regard to case.
template <class Point>
constexpr Attribute<Point> kInvalid = {
    "INVALID",
    [](Point& point, std::string_view value) { point.bInvalid = EqualsNoCase(value, "TRUE") ? 1 : 0; },
    [](const Point& point, std::string_view name, XmlWriter& writer) {
        writer.FlagAttribute(name, point.bInvalid != 0);
    },
};

void ReadChapterType(ORVI_CHAPTER_POINT& point, std::string_view value) {
    // Any word but BITMAP, even an unknown one, reads as a normal chapter. Writing leans the other
    // way: any type but normal is written as BITMAP.
    point.dwType = EqualsNoCase(value, "BITMAP") ? ChapterPoint_Bitmap : ChapterPoint_Normal;
}

void WriteChapterType(const ORVI_CHAPTER_POINT& point, std::string_view name, XmlWriter& writer) {
    writer.Attribute(name, point.dwType == ChapterPoint_Normal ? u"NORMAL" : u"BITMAP");
}

void ReadPlaylistType(ORVI_PLAYLIST_POINT& point, std::string_view value) {
    // The index in the table is the stored value, so its order must follow the enum: "chapter"
    // matches the second entry and gives 1. An unknown word leaves dwType as it was.
    for (std::uint32_t type = 0; type < std::size(kPlaylistTypes); ++type) {
        if (EqualsNoCase(value, kPlaylistTypes[type])) {
            point.dwType = type;
        }
    }
}

void WritePlaylistType(const ORVI_PLAYLIST_POINT& point, std::string_view name, XmlWriter& writer) {
    // Guards the table index: a type of 3 or more has no word, and the point is written without
    // TYPE.
    if (point.dwType < std::size(kPlaylistTypes)) {
        writer.Attribute(name, FromUtf8(kPlaylistTypes[point.dwType]));
    }
}

constexpr Attribute<ORVI_CHAPTER_POINT> kChapterAttributes[] = {
    {"TYPE", ReadChapterType, WriteChapterType},
    kInvalid<ORVI_CHAPTER_POINT>,
    {"ALIAS", &ORVI_CHAPTER_POINT::szAlias},
    {"START", &ORVI_CHAPTER_POINT::cnsStart},
};

constexpr Attribute<ORVI_PLAYLIST_POINT> kPlaylistAttributes[] = {
    {"PLAYLIST_ID", &ORVI_PLAYLIST_POINT::dwPlaylistId}, {"GROUP", &ORVI_PLAYLIST_POINT::dwGroup},
    {"TYPE", ReadPlaylistType, WritePlaylistType},       kInvalid<ORVI_PLAYLIST_POINT>,
    {"START", &ORVI_PLAYLIST_POINT::cnsStart},
};

struct BufferNames {
    std::string_view element;
    BufferAttributes attributes;
};

// By `InfoBufferKind`.
constexpr BufferNames kBufferNames[] = {
    {"GROUPLINKINFO", {"GROUPLINKINFOBUFFERSIZE", "GROUPLINKINFOBUFFER"}},
    {"TRACKINFO", {"TRACKINFOBUFFERSIZE", "TRACKINFOBUFFER"}},
    {"RULERMARKERINFO", {"RULERMARKERINFOBUFFERSIZE", "RULERMARKERINFOBUFFER"}},
    {"MARKERGROUPINFO", {"MARKERGROUPINFOSIZE", "MARKERGROUPINFOBUFFER"}},
    {"KEYFRAMESETTING", {"KEYFRAMESETTINGINFOSIZE", "KEYFRAMESETTINGINFOBUFFER"}},
};

// This is the order of writing, which differs from the order of kBufferNames. A kind added here is
// both read and written under TITLE.
constexpr InfoBufferKind kTitleBuffers[] = {InfoBuffer_Track, InfoBuffer_GroupLink, InfoBuffer_RulerMarker,
                                            InfoBuffer_MarkerGroup};

const BufferNames& NamesOf(InfoBufferKind kind) {
    // Rows count from InfoBuffer_GroupLink, so that kind gives row 0 and the kind two above it row
    // 2. The kind must be one that has a row.
    return kBufferNames[kind - InfoBuffer_GroupLink];
}

}  // namespace

void ReadHostDataElement(XmlNode element, HostData& data, LoadBudget& budget) {
    if (element.Is(kChapterElement)) {
        ReadRecords(element, kEntryPointElement, kChapterAttributes, data.m_chapterPoints, budget);
    } else if (element.Is(kPlaylistElement)) {
        ReadRecords(element, kEntryPointElement, kPlaylistAttributes, data.m_playlistPoints, budget);
    }
    // An element has one name, so at most one kind matches; an element with no known name is
    // skipped.
    for (const InfoBufferKind kind : kTitleBuffers) {
        if (element.Is(NamesOf(kind).element)) {
            ReadInfoBuffer(element, data, kind);
        }
    }
}

void WriteHostData(XmlWriter& writer, const HostData& data) {
    // CHAPTER and PLAYLIST are written even when they hold no points, unlike the buffers, which
    // are left out when empty.
    writer.Element(kChapterElement,
                   [&] { WriteRecords(writer, kEntryPointElement, kChapterAttributes, data.m_chapterPoints); });
    writer.Element(kPlaylistElement, [&] {
        WriteRecords(writer, kEntryPointElement, kPlaylistAttributes, data.m_playlistPoints);
    });
    for (const InfoBufferKind kind : kTitleBuffers) {
        WriteInfoBuffer(writer, data, kind);
    }
}

void ReadInfoBuffer(XmlNode element, HostData& data, InfoBufferKind kind) {
    // The assignment replaces the whole buffer, so when an element is repeated the last one
    // counts.
    data.InfoBuffer(kind) = ReadBuffer(element, NamesOf(kind).attributes);
}

void WriteInfoBuffer(XmlWriter& writer, const HostData& data, InfoBufferKind kind) {
    const Bytes& buffer = data.InfoBuffer(kind);
    if (buffer.empty()) {
        return;
    }
    writer.Element(NamesOf(kind).element, [&] { WriteBuffer(writer, NamesOf(kind).attributes, buffer); });
}

}  // namespace orvi
