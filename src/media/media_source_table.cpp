/*
 * Keeps the records in a list that owns them, with two indexes of plain pointers into it, by ID
 * and by former path. `Append` and `Remove` change the list and the ID index together, and both
 * rely on list nodes never moving.
 */
#include "media/media_source_table.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "media/media_entry.h"
#include "platform/path.h"

namespace orvi {

void MediaSourceTable::AddMediaSource(const ORVI_MEDIA_ENTRY& entry) {
    if (entry.dwType == MediaEntry_Extra) {
        AddExtraMedia(ReadField(entry.szDisplayName));
    } else {
        Append(SourceFromEntry(entry));
    }
}

ORVI_MEDIA_SOURCE& MediaSourceTable::Append(ORVI_MEDIA_SOURCE source) {
    // The record joins the list last, so that running out of memory leaves the list and its index in step.
    Records added;
    ORVI_MEDIA_SOURCE& record = added.emplace_back(std::move(source));
    // An equal key goes in behind those already there, which keeps equal IDs in record order. The
    // splice moves the node without moving the record, so the pointer stays valid.
    m_byId.emplace(record.m_dwId, &record);
    m_records.splice(m_records.end(), added);
    return record;
}

MediaSourceTable::Records::iterator MediaSourceTable::Remove(Records::iterator source) {
    // Compares addresses, since several records may share an ID. The index entries go first, while
    // the record can still be read.
    const auto isRemoved = [&](const auto& entry) { return entry.second == &*source; };
    const auto [first, last] = m_byId.equal_range(source->m_dwId);
    m_byId.erase(std::find_if(first, last, isRemoved));
    std::erase_if(m_byOldPath, isRemoved);
    return m_records.erase(source);
}

ORVI_MEDIA_SOURCE* MediaSourceTable::FindMediaSource(std::uint32_t id) {
    const auto [first, last] = m_byId.equal_range(id);
    return first != last ? first->second : nullptr;
}

ORVI_MEDIA_SOURCE* MediaSourceTable::FindLastMediaSource(std::uint32_t id) {
    const auto [first, last] = m_byId.equal_range(id);
    return first != last ? std::prev(last)->second : nullptr;
}

const ORVI_MEDIA_SOURCE* MediaSourceTable::FindRelinkedPath(TextView oldPath) const {
    const auto entry = m_byOldPath.find(PathKey(oldPath));
    return entry != m_byOldPath.end() ? entry->second : nullptr;
}

void MediaSourceTable::AddRelinkedPath(TextView oldPath, const ORVI_MEDIA_SOURCE& source) {
    // When the same old path is added twice, the first record stays.
    m_byOldPath.emplace(PathKey(oldPath), &source);
}

void MediaSourceTable::ClearMediaSources() noexcept {
    m_byOldPath.clear();
    m_byId.clear();
    m_records.clear();
}

void MediaSourceTable::Reset() noexcept {
    ClearMediaSources();
    m_extraMedia.clear();
}

}  // namespace orvi
