#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/text.h"
#include "media/media_source.h"

namespace orvi {

/// The media of the project, in order and indexed by library ID. A record keeps its address until it is
/// removed.
class MediaSourceTable {
public:
    using Records = std::list<ORVI_MEDIA_SOURCE>;
    /// What a record takes in the list and its index, beside what its own lists and texts hold: a node of two
    /// links, and one of three links and a colour.
    static constexpr std::size_t kBytesPerRecord = sizeof(ORVI_MEDIA_SOURCE) + 2 * sizeof(void*) +
                                                   sizeof(std::pair<std::uint32_t, void*>) + 4 * sizeof(void*);

    MediaSourceTable() = default;
    MediaSourceTable(const MediaSourceTable&) = delete;
    MediaSourceTable& operator=(const MediaSourceTable&) = delete;

    /// Turns an entry of the host into a record.
    void AddMediaSource(const ORVI_MEDIA_ENTRY& entry);

    /// The record's ID must not change afterwards.
    ORVI_MEDIA_SOURCE& Append(ORVI_MEDIA_SOURCE source);
    Records::iterator Remove(Records::iterator source);

    Records::iterator begin() { return m_records.begin(); }
    Records::iterator end() { return m_records.end(); }
    Records::const_iterator begin() const { return m_records.begin(); }
    Records::const_iterator end() const { return m_records.end(); }

    /// The first record of a library object, or null.
    ORVI_MEDIA_SOURCE* FindMediaSource(std::uint32_t id);
    ORVI_MEDIA_SOURCE* FindLastMediaSource(std::uint32_t id);

    /// The names of the library's sub-folders, which are only reported to the host.
    const std::vector<FieldText>& ExtraMedia() const { return m_extraMedia; }
    void AddExtraMedia(TextView name) { m_extraMedia.emplace_back(name); }

    /// The record that had `oldPath` before the host was asked about it, or null. Kept for binary projects
    /// only.
    const ORVI_MEDIA_SOURCE* FindRelinkedPath(TextView oldPath) const;
    void AddRelinkedPath(TextView oldPath, const ORVI_MEDIA_SOURCE& source);

    /// Forgets the media, but not the extra entries.
    void ClearMediaSources() noexcept;
    void Reset() noexcept;

private:
    Records m_records;
    std::multimap<std::uint32_t, ORVI_MEDIA_SOURCE*> m_byId;  // Equal IDs stand in the order of the records.
    std::unordered_map<Text, const ORVI_MEDIA_SOURCE*> m_byOldPath;
    std::vector<FieldText> m_extraMedia;
};

}  // namespace orvi
