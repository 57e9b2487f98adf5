// The objects of a project's media library. Clips refer to them by ID.
#pragma once

#include <cstdint>
#include <vector>

#include "base/text.h"
#include "orvi/records.h"
#include "orvi/types.h"

namespace orvi {

struct CORVIMediaObject {
    std::uint32_t m_nId = 0;
    bool m_bEnabled = false;  ///< stored the other way round, as MUTE
};

struct CORVIMediaFileObject : CORVIMediaObject {
    Text m_szPath;
    FieldText m_szName;
    FieldText m_szPackSubFolder;
    std::int32_t m_nStereoMode = 1;
    std::uint32_t m_dwMediaType = kUnknownMediaType;
    std::uint32_t m_dwMediaSubType = kUnknownMediaType;
    std::uint32_t m_dwVideoSubType = kUnknownMediaType;
    std::uint32_t m_dwAudioSubType = kUnknownMediaType;
    std::vector<FieldText> m_subFolderNames;
};

struct ORVI_LIBRARY_SCENE {
    std::uint32_t m_nId = 0;
    FieldText m_szName;
    Time m_cnsStart = 0;
    Time m_cnsStop = 0;
    bool m_bPreCut = false;
};

struct CORVIVideoObject : CORVIMediaFileObject {
    std::vector<ORVI_LIBRARY_SCENE> m_scenes;
};

struct CORVIAudioObject : CORVIMediaFileObject {};

struct CORVIImageObject : CORVIMediaFileObject {};

struct CORVIColorObject : CORVIMediaObject {
    std::uint32_t m_dwColor = 0;
    FieldText m_szName;
};

struct CORVISmartSoundObject : CORVIMediaObject {
    FieldText m_szPath;
};

/// Stands for another timeline of the project.
struct CORVIVirtualCutObject : CORVIMediaObject {
    std::uint32_t m_nMovieId = 0;         ///< the ID of that timeline
    std::uint32_t m_nEngineTimeline = 0;  ///< where the engine held it when it was captured
};

struct CORVITemplateObject : CORVIMediaObject {
    Text m_szScript;
};

struct CORVISubFolderObject : CORVIMediaObject {
    FieldText m_szName;
};

}  // namespace orvi
