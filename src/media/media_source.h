#pragma once

#include <cstdint>
#include <vector>

#include "base/geometry.h"
#include "base/text.h"
#include "orvi/records.h"

namespace orvi {

/// One medium of the project, as the media check found it.
struct ORVI_MEDIA_SOURCE {
    std::uint32_t m_dwId = 0;  ///< of its library object
    FieldText m_szPath;        ///< with its stream suffixes
    FieldText m_szDisplayName;
    FieldText m_szPackSubFolder;
    std::uint32_t m_dwStereoMode = 1;
    std::vector<FieldText> m_subFolderNames;
    bool m_bAsk = false;  ///< the host is asked when the file is missing
    std::vector<ORVI_MEDIA_SCENE> m_scenes;

    bool m_bExists = false;   ///< the file was where the project says
    bool m_bLocated = false;  ///< the host answered a question about it
    bool m_bProbed = false;   ///< what follows holds for the file at the path
    std::uint32_t m_dwStreamNumber = 0;
    MediaTypes m_types;
    Time m_cnsDuration = 0;
    AspectRatio m_aspect;

    bool Is(MediaKind kind) const { return m_types.dwKind == kind; }

    /// Where the project says, or where the host relinked it to.
    bool IsPresent() const { return m_bExists || (m_bLocated && m_bProbed); }
};

}  // namespace orvi
