#pragma once

#include <cstdint>
#include <list>
#include <unordered_map>
#include <vector>

#include "base/text.h"
#include "media/media_source.h"

namespace orvi {

/// The media of the project, in order and indexed by library ID. A record keeps its address until it is
/// removed.
class MediaSourceTable {
public:
    using Records = std::list<ORVI_MEDIA_SOURCE>;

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

    /// The record that had `oldPath` before the host was asked about it, or null. Kept for binary projects
    /// only.
    const ORVI_MEDIA_SOURCE* FindRelinkedPath(TextView oldPath) const;

    /// Forgets the media, but not the extra entries.
    void ClearMediaSources() noexcept;
    void Reset() noexcept;

private:
    Records m_records;
};

}  // namespace orvi
