/*
 * Stores the host's points, buffers and script, and gives them back. Setters copy the host's
 * memory, while getters either copy out or lend a pointer into the store. S_FALSE means success in
 * some operations and nothing done in others, so callers must compare exact codes.
 */
#include "project/host_data.h"

#include <algorithm>

namespace orvi {
namespace {

// Guards InfoBuffer, where at() throws for an index outside the array.
bool IsInfoBufferKind(std::uint32_t kind) {
    return kind >= InfoBuffer_GroupLink && kind <= InfoBuffer_KeyframeSetting;
}

// Hosts expect S_FALSE for success here.
template <class Point>
HRESULT AddPoint(std::vector<Point>& points, const Point* point) {
    if (point == nullptr) {
        return E_POINTER;
    }
    points.push_back(*point);
    return S_FALSE;
}

}  // namespace

void HostData::Clear() noexcept {
    // Saved first, as the assignment resets the choice too.
    const std::uint32_t selectedKind = m_selectedKind;
    *this = HostData();
    m_selectedKind = selectedKind;
}

HRESULT HostData::AddChapterPoint(const ORVI_CHAPTER_POINT* point) {
    return AddPoint(m_chapterPoints, point);
}

HRESULT HostData::AddPlaylistPoint(const ORVI_PLAYLIST_POINT* point) {
    return AddPoint(m_playlistPoints, point);
}

HRESULT HostData::SetInfoBuffer(const std::uint8_t* data, std::uint32_t size, std::uint32_t kind) {
    // An empty buffer does not erase the stored one; the old content stays.
    if (data == nullptr || size == 0 || !IsInfoBufferKind(kind)) {
        return S_FALSE;
    }
    InfoBuffer(static_cast<InfoBufferKind>(kind)) = ToBytes({data, size});
    return S_OK;
}

HRESULT HostData::GetInfoBufferOfKind(std::uint8_t* out, std::uint32_t* size, std::uint32_t kind) {
    // The choice outlasts the call, so a later GetInfoBuffer reads this kind as well.
    SelectInfoBuffer(kind);
    return GetInfoBuffer(out, size);
}

HRESULT HostData::GetInfoBuffer(std::uint8_t* out, std::uint32_t* size) const {
    if (!IsInfoBufferKind(m_selectedKind)) {
        return S_FALSE;
    }
    const Bytes& buffer = InfoBuffer(static_cast<InfoBufferKind>(m_selectedKind));
    if (buffer.empty()) {
        return m_selectedKind == InfoBuffer_KeyframeSetting ? E_FAIL : S_FALSE;
    }
    // With `out` given, `size` is ignored and the whole buffer is copied, so the host must first
    // ask for the size with a null `out` and provide that much room.
    if (out != nullptr) {
        std::copy(buffer.begin(), buffer.end(), out);
        return S_OK;
    }
    if (size == nullptr) {
        return E_POINTER;
    }
    *size = static_cast<std::uint32_t>(buffer.size());
    return S_OK;
}

HRESULT HostData::SetAuthoringData(const std::uint8_t* data, std::uint32_t size) {
    if (data == nullptr) {
        return E_POINTER;
    }
    // Copied first, since the host may hand back the very bytes that it was given.
    m_authoringData = ToBytes({data, size});
    return S_OK;
}

// The pointer leads into the store and holds only until the data is set again or cleared.
HRESULT HostData::GetAuthoringData(std::uint8_t** data, std::uint32_t* size) {
    if (m_authoringData.empty()) {
        return E_FAIL;
    }
    if (data != nullptr) {
        *data = m_authoringData.data();
    }
    if (size != nullptr) {
        *size = static_cast<std::uint32_t>(m_authoringData.size());
    }
    return S_OK;
}

HRESULT HostData::SetTemplateScript(const char16_t* text) {
    // An empty text keeps the earlier script.
    if (ViewOf(text).empty()) {
        return S_FALSE;
    }
    m_szTemplateScript = text;
    return S_OK;
}

// An absent script gives a null pointer and still S_OK.
HRESULT HostData::GetTemplateScript(char16_t** text) {
    if (text == nullptr) {
        return E_POINTER;
    }
    *text = m_szTemplateScript.empty() ? nullptr : m_szTemplateScript.data();
    return S_OK;
}

}  // namespace orvi
