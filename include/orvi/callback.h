// How the manager talks back to its host.
#pragma once

#include <cstddef>
#include <cstdint>

#include "orvi/records.h"
#include "orvi/types.h"

namespace orvi {

/// Called on the thread of the running operation. `param` is a pointer or a number, by code. `third` is the
/// user data given to `CORVIMgr::SetCallback` unless the code says otherwise; a record passed in its place
/// carries the user data itself. Whatever the arguments point to belongs to the manager and is gone when the
/// call returns.
///
/// While it runs, the callback may call `AnswerLocateRequest`, `SetRelinkedPath`, `GetInfoBuffer`,
/// `GetInfoBufferOfKind`, `GetLoadProgress` and `GetClipCount`, and no other operation. Its answer is ignored
/// unless the code says otherwise.
using ORVI_HOST_CALLBACK = std::uint32_t (*)(std::uint32_t code, void* param, void* third);

enum HostCallbackCode : std::uint32_t {
    /// `third` is an `ORVI_MEDIA_ENTRY`. `param` 1: a load reports a medium that is there. `param` 0: a convert
    /// misses it, and 0 drops it from the library. Non-zero probes the file again and asks `ConfirmMedia`.
    /// A binary project also reports, after `MediaCheckDone`, each file that its clips play and its library
    /// does not list, once; there the answer changes nothing.
    HostCallback_MediaSource = 0,
    /// The media check of a load is over.
    HostCallback_MediaCheckDone = 1,
    /// `third` is a `MediaFileQuery`. `param` 1: a clip is about to use the file; 0 refuses it. `param` 0:
    /// the file is missing; call `AnswerLocateRequest` and answer non-zero to have it looked for again, or 0
    /// to give up. For most files the question comes again while the answer names no file that is there.
    HostCallback_LocateFile = 2,
    /// `param` is an `ORVI_CHAPTER_POINT` of the loaded project.
    HostCallback_ChapterPoint = 4,
    /// `param` is an `ORVI_PLAYLIST_POINT` of the loaded project.
    HostCallback_PlaylistPoint = 5,
    /// `param` is the `ORVI_PROJECT_INFO` of the project that is about to be built.
    HostCallback_ProjectInformation = 7,
    /// `param` is the path of a file to collect or relink. Non-zero: done, and the new path is the one given to
    /// `SetRelinkedPath` meanwhile (mostly the bare file name when none was given).
    HostCallback_RelinkFile = 9,
    /// `param` is a `TemplateInfo`: a template, title or virtual cut of an old project is being built.
    HostCallback_TemplateInfo = 10,
    /// `param` is the `ProjectType` read. 0 ends the read with E_FAIL.
    HostCallback_ProjectType = 11,
    /// `param` is an `ImageCopyNotice`, and `third` is null.
    HostCallback_ImageCopied = 12,
    /// `third` is an `ORVI_MEDIA_ENTRY` of type `MediaEntry_Extra`, and `param` is 1.
    HostCallback_ExtraMedia = 13,
    /// `param` is the path of a medium that a clip uses. Sent by `LoadProjectInfo`.
    HostCallback_UsedMediaFile = 14,
    /// As `RelinkFile`, for a file of the library; 0 drops it from the library.
    HostCallback_RelinkMediaFile = 15,
    /// The project was read; `param` is non-zero when it is packed.
    HostCallback_ProjectRead = 16,
    /// `param` is the `InfoBufferKind` that the host has just answered 0 to.
    HostCallback_InfoBufferRefused = 17,
    /// `param` is the sub-folder that the following relink questions belong to, or null for none.
    HostCallback_CollectFolder = 18,
    /// `param` is the video sub-type of the medium just checked. 0 drops the medium.
    HostCallback_ConfirmMedia = 19,
    /// `param` is a `HostNotice`; its kind says what the answer does.
    HostCallback_Notice = 20,
    /// `ReloadProjectFromXml` has checked the clips; `param` is 1 when one of them is stereoscopic.
    HostCallback_TrackFixDone = 21,
    /// `FixUpProjectXml` is done with one more clip.
    HostCallback_ClipFixUp = 22,
    /// `param` points to a 32-bit 0. Set it to have every library file handed over with `RelinkFile`.
    HostCallback_CollectAllFiles = 23,
    /// `param` points to a 32-bit 0. Set it to snap in and out points to whole frames instead of tenths.
    HostCallback_FramePrecision = 24,
    /// A timeline that a virtual cut plays could not be selected; the capture stops there.
    HostCallback_NoTimeline = 25,
    /// `param` is a `std::u16string` with the name of a transition's mask, or empty. Replace it by the mask's
    /// path; what it holds afterwards is taken as that path, and empty as none.
    HostCallback_MaskFile = 26,
    /// `param` is an empty `std::u16string`. Fill it with the folder that a save's files are collected in.
    HostCallback_QueryCollectFolder = 27,
    /// `param` is a `RejectedClip`: a clip of the project did not reach the engine as the project stores
    /// it, and a save will not hold it. None comes after an abort.
    HostCallback_ClipRejected = 28,
    /// `param` is the `ORVI_PROJECT_INFO` just read. 0 ends the read with `LoadRefused` and E_FAIL.
    HostCallback_InformationRead = 29,
    /// `param` is an `InfoBufferNotice`; fetch the buffer with `GetInfoBuffer` now and answer non-zero. 0
    /// brings `InfoBufferRefused`.
    HostCallback_InfoBuffer = 30,
    /// `third` is the `ORVI_MEDIA_ENTRY` of a missing file of the library, and `param` is 0. Call
    /// `AnswerLocateRequest` and answer non-zero to have it looked for again, or 0 to give up. Unless the
    /// project is a binary one, a path without a file leaves the medium missing, without a further question.
    HostCallback_MediaMissing = 39,
    /// `SaveProjectFile` has written the file; `third` is null.
    HostCallback_ProjectSaved = 100,
    /// The file being loaded is a legacy binary project.
    HostCallback_LegacyProject = 200,
    /// The project cannot be read; `param` is its path, or null for a text.
    HostCallback_XmlError = 201,
    /// The project is of a newer version, or the host refused its information.
    HostCallback_LoadRefused = 300,
};

/// The answers that `CORVIMgr::AnswerLocateRequest` takes.
enum LocateAction : std::uint32_t {
    Locate_UsePath = 0,  ///< the file is at the given path
    Locate_Skip = 1,     ///< go on without this file
    Locate_SkipAll = 2,  ///< go on without any missing file, and ask no more
    Locate_Abort = 3,    ///< build no more of this project
};

enum HostNoticeKind : std::uint32_t {
    /// The text is an effect that is not installed; it is left out. A binary project's effect is left out too
    /// when it would end before it could begin, as one that ends while the effect before it plays does, and the
    /// text is its identifier; or when its number names no effect, and the text is that number.
    HostNotice_EffectUnknown = 0,
    /// The text is the music of a SmartSound clip; 0 leaves the clip out.
    HostNotice_SmartSoundClip = 1,
    /// The text is a file that the host refused; its audio clip is built without it.
    HostNotice_AudioSkipped = 2,
    /// A template's plug-in is not installed; a black clip takes its place.
    HostNotice_TemplatePlugInMissing = 3,
    /// The text is the GUID of a lens profile that is not installed; the clip gets none.
    HostNotice_LensProfileMissing = 4,
    /// The text is the element of the file whose build went past what a load may build of a file of its size:
    /// 256 MiB and 16 bytes for each byte of the file. The load then fails with E_OUTOFMEMORY.
    HostNotice_ProjectTooLarge = 5,
};

/// Why a clip of the project did not reach the engine.
enum RejectedClipReason : std::uint32_t {
    /// The engine refused the clip. `dwTimeline` and `dwTrack` are where it was to go, `cnsStart` its start
    /// there.
    RejectedClip_EngineRefused = 0,
    /// Nothing builds what the project stores there, or the clip stays out by its times or its track: one
    /// beyond 100 hours, one on a track that the layout lacks, one of a track that is not read (from version
    /// 800 on, a TYPE that is none of video, audio and effect, or a clip of a kind that the track does not
    /// take), and in an old project one that no walk or builder makes, such as a clip on a track that has no
    /// role, or the title of a version older than 300. `dwTimeline` is the engine timeline being built (in a
    /// convert, which builds none, the timeline's place among the project's timelines), `dwTrack` the track's
    /// ID in an old project and its place among its timeline's tracks in a current one, `cnsStart` the stored
    /// start.
    RejectedClip_NotBuilt = 1,
    /// A video collage refused one of its sources, or did not get it for its times or its index. `dwTrack` is
    /// the index of the source in the collage.
    RejectedClip_SourceRefused = 2,
};

/// Where a clip stood that did not reach the engine.
struct RejectedClip {
    std::uint32_t dwReason;    ///< a `RejectedClipReason`
    std::uint32_t dwTimeline;  ///< the engine timeline, as the reason says
    std::uint32_t dwTrack;     ///< as the reason says
    std::uint32_t dwReserved;  ///< 0
    Time cnsStart;             ///< where the clip begins, as the reason says
};
static_assert(sizeof(RejectedClip) == 24);
static_assert(offsetof(RejectedClip, cnsStart) == 16);

struct HostNotice {
    std::uint32_t dwKind;         ///< a `HostNoticeKind`
    char16_t szText[kFieldSize];  ///< what the notice is about
};
static_assert(sizeof(HostNotice) == 524);

struct InfoBufferNotice {
    std::uint32_t dwTimeline;  ///< the engine timeline loaded into; 0 for a whole project
    std::uint32_t dwKind;      ///< an `InfoBufferKind`
};
static_assert(sizeof(InfoBufferNotice) == 8);

struct MediaFileQuery {
    char16_t szPath[kFieldSize];  ///< the file asked about
    MediaTypes types;             ///< what is known about it
    void* pUserData;              ///< the user data of the callback
};
static_assert(sizeof(MediaFileQuery) == 544);
static_assert(offsetof(MediaFileQuery, pUserData) == 536);

struct TemplateInfo {
    char16_t szAlias[kFieldSize];  ///< the name of a title or particle, or empty
    std::uint32_t dwCount;         ///< the clips of its track
    std::uint32_t dwPosition;      ///< its place among them
    void* pUserData;               ///< the user data of the callback
};
static_assert(sizeof(TemplateInfo) == 536);
static_assert(offsetof(TemplateInfo, pUserData) == 528);

struct ImageCopyNotice {
    char16_t szSource[kFieldSize];  ///< the photo
    char16_t szCopy[kFieldSize];    ///< the working copy made from it
    void* pUserData;                ///< the user data of the callback
};
static_assert(sizeof(ImageCopyNotice) == 1048);

}  // namespace orvi
