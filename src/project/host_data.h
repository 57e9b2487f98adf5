#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "base/bytes.h"
#include "base/text.h"
#include "orvi/records.h"

namespace orvi {

/// What the host stores with a project and gets back from it. An empty buffer or script counts as absent.
class HostData {
public:
    std::vector<ORVI_CHAPTER_POINT> m_chapterPoints;
    std::vector<ORVI_PLAYLIST_POINT> m_playlistPoints;
    Bytes m_authoringData;
    Text m_szTemplateScript;

    Bytes& InfoBuffer(InfoBufferKind kind) { return m_infoBuffers.at(kind - InfoBuffer_GroupLink); }
    const Bytes& InfoBuffer(InfoBufferKind kind) const { return m_infoBuffers.at(kind - InfoBuffer_GroupLink); }

    /// Chooses the buffer that `GetInfoBuffer` reads.
    void SelectInfoBuffer(std::uint32_t kind) { m_selectedKind = kind; }

    /// Drops everything but the choice of buffer.
    void Clear() noexcept;

    // The operations of `CORVIMgr` with these names, with their arguments and results.
    HRESULT AddChapterPoint(const ORVI_CHAPTER_POINT* point);
    HRESULT AddPlaylistPoint(const ORVI_PLAYLIST_POINT* point);
    HRESULT SetInfoBuffer(const std::uint8_t* data, std::uint32_t size, std::uint32_t kind);
    HRESULT GetInfoBufferOfKind(std::uint8_t* out, std::uint32_t* size, std::uint32_t kind);
    HRESULT GetInfoBuffer(std::uint8_t* out, std::uint32_t* size) const;
    HRESULT SetAuthoringData(const std::uint8_t* data, std::uint32_t size);
    HRESULT GetAuthoringData(std::uint8_t** data, std::uint32_t* size);
    HRESULT SetTemplateScript(const char16_t* text);
    HRESULT GetTemplateScript(char16_t** text);

private:
    std::array<Bytes, InfoBuffer_KeyframeSetting> m_infoBuffers;
    std::uint32_t m_selectedKind = 0;
};

}  // namespace orvi
