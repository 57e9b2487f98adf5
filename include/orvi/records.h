// The records that the host and the manager hand each other. Texts are UTF-16 and end within their field; a
// field that lacks its terminator is read no further than the field.
#pragma once

#include <cstddef>
#include <cstdint>

#include "orvi/types.h"

namespace orvi {

/// What a project says about itself. The defaults are those of a fresh project.
struct ORVI_PROJECT_INFO {
    char16_t szProject[kFieldSize] = {};      ///< the project's title
    char16_t szAuthor[kFieldSize] = {};       ///< who made it
    char16_t szDescription[kFieldSize] = {};  ///< free text
    /// As text, such as "2024/ 3/ 5  9: 7: 2". A capture sets it to the time at which the file that the manager
    /// last saved to was made, or to the present.
    char16_t szCreateDate[kFieldSize] = {};
    char16_t szModifyDate[kFieldSize] = {};  ///< read from a project, never written to one
    char16_t szClass[kFieldSize] = {};       ///< free text
    char16_t szCompany[kFieldSize] = {};     ///< free text
    char16_t szKeyword[kFieldSize] = {};     ///< free text
    std::uint32_t dwAspectRatioX = 0;        ///< the picture's aspect ratio, horizontal part
    std::uint32_t dwAspectRatioY = 0;        ///< the vertical part
    std::uint32_t bUseZnvs = 0;              ///< the engine's project property 2
    std::uint32_t dwZnvsMode = 0;            ///< the engine's project property 3
    std::uint32_t dwReserved = 0;            ///< kept as the host set it
    GUID projectId = {};                     ///< names the project
    std::uint32_t bEnableLipsSync = 0;       ///< 1: sound is cut to tenths of a frame instead of whole frames
    std::uint32_t reserved1[5] = {};
    std::int32_t nReserved = -1;
    std::uint32_t reserved2[6] = {};
    double reserved3[2] = {1.0, 1.0};
};
static_assert(sizeof(ORVI_PROJECT_INFO) == 4264);
static_assert(offsetof(ORVI_PROJECT_INFO, dwAspectRatioX) == 4160);
static_assert(offsetof(ORVI_PROJECT_INFO, projectId) == 4180);
static_assert(offsetof(ORVI_PROJECT_INFO, nReserved) == 4220);

enum ChapterPointType : std::uint32_t {
    ChapterPoint_Normal = 0,
    ChapterPoint_Bitmap = 1,
};

/// A chapter of the finished movie. The manager only stores and replays it.
struct ORVI_CHAPTER_POINT {
    std::uint32_t dwType;          ///< a `ChapterPointType`
    std::uint32_t bInvalid;        ///< 1 when the host marked it invalid
    Time cnsStart;                 ///< its place on the timeline
    char16_t szAlias[kFieldSize];  ///< its name
};
static_assert(sizeof(ORVI_CHAPTER_POINT) == 536);
static_assert(offsetof(ORVI_CHAPTER_POINT, szAlias) == 16);

enum PlaylistPointType : std::uint32_t {
    PlaylistPoint_Begin = 0,
    PlaylistPoint_Chapter = 1,
    PlaylistPoint_End = 2,
};

/// An entry point of a playlist. The manager only stores and replays it.
struct ORVI_PLAYLIST_POINT {
    std::uint32_t dwPlaylistId;  ///< the playlist that it belongs to
    std::uint32_t dwGroup;       ///< the host's group number
    std::uint32_t dwType;        ///< a `PlaylistPointType`
    std::uint32_t bInvalid;      ///< 1 when the host marked it invalid
    Time cnsStart;               ///< its place on the timeline
};
static_assert(sizeof(ORVI_PLAYLIST_POINT) == 24);

/// The blocks of its own that a host may store with a project.
enum InfoBufferKind : std::uint32_t {
    InfoBuffer_GroupLink = 1,  ///< the relation list, which the manager re-indexes when a load drops clips
    InfoBuffer_Track = 2,
    InfoBuffer_RulerMarker = 3,
    InfoBuffer_MarkerGroup = 4,
    InfoBuffer_KeyframeSetting = 5,  ///< only in key-frame setting files; never replayed
};

enum ProjectType : std::uint32_t {
    ProjectType_Timeline = 0,         ///< captured from the engine
    ProjectType_Legacy = 2,           ///< a library without timelines; `LoadProject` builds nothing
    ProjectType_KeyframeSetting = 3,  ///< one timeline with a key-frame setting buffer
};

/// What a medium is.
enum MediaKind : std::uint32_t {
    MediaKind_Video = 1,
    MediaKind_Image = 2,
    MediaKind_Audio = 3,
    MediaKind_Color = 4,
};

/// A kind or sub-type that nobody has probed yet.
inline constexpr std::uint32_t kUnknownMediaType = 0xFFFFFFFF;

/// A medium as the engine's media-information object describes it.
struct MediaTypes {
    std::uint32_t dwKind = kUnknownMediaType;          ///< a `MediaKind`
    std::uint32_t dwMediaSubtype = kUnknownMediaType;  ///< the engine's property 1
    std::uint32_t dwVideoSubtype = kUnknownMediaType;  ///< property 2
    std::uint32_t dwAudioSubtype = kUnknownMediaType;  ///< property 3

    friend bool operator==(const MediaTypes&, const MediaTypes&) = default;
};
static_assert(sizeof(MediaTypes) == 16);

/// A scene of a video medium.
struct ORVI_MEDIA_SCENE {
    char16_t szName[kFieldSize];  ///< its name
    Time cnsStart;                ///< where it starts in the medium
    Time cnsStop;                 ///< where it stops
    std::uint32_t bPreCut;        ///< 1 when it was cut beforehand
    std::uint32_t dwReserved;
};
static_assert(sizeof(ORVI_MEDIA_SCENE) == 544);
static_assert(offsetof(ORVI_MEDIA_SCENE, cnsStart) == 520);

/// A sub-folder of the host's media library that a medium is filed under.
struct ORVI_MEDIA_NAME {
    char16_t szName[kFieldSize];  ///< its name
    std::uint8_t reserved[524];
};
static_assert(sizeof(ORVI_MEDIA_NAME) == 1044);

enum MediaEntryType : std::uint32_t {
    MediaEntry_Video = 0,
    MediaEntry_Audio = 1,
    MediaEntry_Image = 2,
    MediaEntry_Extra = 3,  ///< a sub-folder of the library, named by `szDisplayName`
};

/// A medium of the project's library. The arrays belong to whoever filled the entry and are read only during
/// the call that it is passed to; a null array is empty whatever its count.
struct ORVI_MEDIA_ENTRY {
    std::uint32_t dwType;         ///< a `MediaEntryType`
    std::uint32_t bAsk;           ///< to the host: 1 when it is asked about this file should it go missing
    char16_t szPath[kFieldSize];  ///< the file, with "|NNNN" for one program of several
    char16_t szDisplayName[kFieldSize];  ///< its name in the library
    std::uint32_t dwStereoMode;          ///< 1 for a flat picture
    MediaTypes types;                    ///< what is known about the file
    std::uint32_t dwReserved1;
    const ORVI_MEDIA_NAME* pNames;  ///< the sub-folders that it is filed under
    std::int32_t nNameCount;        ///< entries of `pNames`
    std::uint32_t dwReserved2;
    const ORVI_MEDIA_SCENE* pScenes;  ///< the scenes of a video
    std::int32_t nSceneCount;         ///< entries of `pScenes`
    std::uint32_t dwReserved3;
    std::uint64_t reserved[5];
    void* pUserData;  ///< to the host: the user data of its callback
};
static_assert(sizeof(ORVI_MEDIA_ENTRY) == 1152);
static_assert(offsetof(ORVI_MEDIA_ENTRY, dwStereoMode) == 1048);
static_assert(offsetof(ORVI_MEDIA_ENTRY, pNames) == 1072);
static_assert(offsetof(ORVI_MEDIA_ENTRY, pScenes) == 1088);
static_assert(offsetof(ORVI_MEDIA_ENTRY, pUserData) == 1144);

}  // namespace orvi
