// The manager's interface and the three functions that the library exports.
#pragma once

#include <cstdint>

#include "orvi/callback.h"
#include "orvi/records.h"
#include "orvi/types.h"

namespace orvi {

struct IKelvoEditEngine;

/// The frame rates that a load can snap clips to. Any other code counts as 29.97.
enum FrameRateCode : std::uint32_t {
    FrameRate_25 = 0,
    FrameRate_29_97 = 1,
    FrameRate_50 = 2,
    FrameRate_59_94 = 3,
    FrameRate_23_976 = 4,
};

/// Turns project files into an engine's timelines and back. The numbers in brackets are the fixed slots.
///
/// A manager is used from one thread at a time. It copies what it is given, unless an operation says otherwise.
/// No operation throws: beside the results stated, each may return E_OUTOFMEMORY or E_FAIL, after which the
/// manager is still usable, and E_POINTER for a null that it cannot do without. An operation without a stated
/// result returns S_OK.
///
/// A project text is UTF-16 with its size in bytes, and ends at an earlier terminator, so it needs none. A text
/// that the manager keeps in a field is read no further than the field (259 units for a path, the field's size
/// in a record), so one that fills it needs no terminator; every other text that the host gives is terminated.
/// A text that the manager hands out is terminated, its size includes the terminator, and the host gives it
/// back with `free`.
class CORVIMgr {
public:
    /// The flag of `Destroy` that frees the manager's memory as well.
    static constexpr std::uint32_t kFreeMemory = 1;

    /// [0] Destroys the manager, and frees its memory when `flags` has `kFreeMemory`. Returns the address that
    /// the manager had, for comparison only. Hosts call `ReleaseORVIMgr`.
    virtual CORVIMgr* Destroy(std::uint32_t flags) = 0;

    /// [1] The engine that loads build into and saves read from, or null for none. It is borrowed, without a
    /// reference, and must outlive its use.
    virtual HRESULT SetEngine(IKelvoEditEngine* engine) = 0;

    /// [2] The host's callback, or null for none, and the user data that it gets back.
    virtual HRESULT SetCallback(ORVI_HOST_CALLBACK callback, void* userData) = 0;

    /// [3] Drops the project with its media, points, buffers and scripts, and forgets a skip-all or an abort.
    /// The set-up stays.
    virtual HRESULT ResetProject() = 0;

    /// [4] Answers the question about a missing file from inside the callback, with a `LocateAction` and, for
    /// `Locate_UsePath`, the path, of which the first 259 units are kept: it is terminated unless it is as long
    /// as that. An unknown action is ignored.
    virtual HRESULT AnswerLocateRequest(std::uint32_t action, const char16_t* path) = 0;

    /// [5] Replaces the information that the next save writes; call it after `NewProject`. E_FAIL for null. Its
    /// texts are fields, which need no terminator.
    virtual HRESULT SetProjectInformation(const ORVI_PROJECT_INFO* info) = 0;

    /// [6] Adds a medium to the library of the next save; call it before `NewProject`. The entry and its arrays
    /// are copied; their texts are fields, which need no terminator.
    virtual HRESULT AddMediaSource(const ORVI_MEDIA_ENTRY* entry) = 0;

    /// [7] Forgets the media, but not the entries of type `MediaEntry_Extra`.
    virtual HRESULT ClearMediaSources() = 0;

    /// [8] Adds a chapter point to the next save; its alias is a field, which needs no terminator. Success is
    /// S_FALSE.
    virtual HRESULT AddChapterPoint(const ORVI_CHAPTER_POINT* point) = 0;

    /// [9] Adds a playlist point to the next save. Success is S_FALSE.
    virtual HRESULT AddPlaylistPoint(const ORVI_PLAYLIST_POINT* point) = 0;

    /// [10] Stores the buffer of an `InfoBufferKind` for the next save. S_FALSE, and nothing changes, for null,
    /// size 0 or an unknown kind.
    virtual HRESULT SetInfoBuffer(const std::uint8_t* data, std::uint32_t size, std::uint32_t kind) = 0;

    /// [11] Selects the buffer of an `InfoBufferKind`, then does what `GetInfoBuffer` does.
    virtual HRESULT GetInfoBufferOfKind(std::uint8_t* out, std::uint32_t* size, std::uint32_t kind) = 0;

    /// [12] With a null `out`, stores the selected buffer's size in `*size`; else copies the buffer to `out`,
    /// which must hold that many bytes. S_FALSE without a buffer (E_FAIL for `InfoBuffer_KeyframeSetting`).
    virtual HRESULT GetInfoBuffer(std::uint8_t* out, std::uint32_t* size) = 0;

    /// [13] The `ProjectType` that a convert writes when its text names none.
    virtual HRESULT SetProjectType(std::uint32_t type) = 0;

    /// [14] Captures the engine's current timeline, and those that its virtual cuts play, for `GetProjectXml`
    /// or `SaveProjectFile`. S_FALSE when the capture misses something: a track or a clip that could not be
    /// read, or another engine timeline that holds clips or a 3D template. E_FAIL without an engine.
    virtual HRESULT NewProject() = 0;

    /// [15] As `NewProject`, for a project of `ProjectType_Legacy`: the library alone. It needs no engine.
    virtual HRESULT NewLegacyProject() = 0;

    /// [16] Hands out the project as a text. E_FAIL when there is none to write; a failure hands out no text.
    virtual HRESULT GetProjectXml(char16_t** text, std::uint32_t* bytes) = 0;

    /// [17] Writes the project to a file, whose path is terminated, in one step. On E_FAIL the old file is as
    /// it was.
    virtual HRESULT SaveProjectFile(const char16_t* path) = 0;

    /// [18] The folder, terminated and with its trailing separator, that a packed or moved project's files lie
    /// in. Loading a file sets it too. E_FAIL for null, which changes nothing, and for an empty text, which
    /// clears it.
    virtual HRESULT SetBaseFolder(const char16_t* folder) = 0;

    /// [19] Replaces the engine's project by that of a project text, which needs no terminator. A non-zero
    /// `snap` puts the clips on the grid of a `FrameRateCode`. E_FAIL without an engine or for a text that is
    /// refused; E_INVALIDARG when an old project turns out to be broken while it is built. When it returns, the
    /// manager keeps nothing of the project.
    virtual HRESULT LoadProjectText(const char16_t* text, std::uint32_t bytes, std::uint32_t snap,
                                    std::uint32_t frameRateCode) = 0;

    /// [20] As `LoadProjectText`, from a file of any version, whose path is terminated. E_FAIL also when the
    /// file is not there. A project of `ProjectType_Legacy` is not built, and its library stays for
    /// `NewLegacyProject`.
    virtual HRESULT LoadProject(const char16_t* path, std::uint32_t snap, std::uint32_t frameRateCode) = 0;

    /// [21] How much of the project that was read has been built, in percent; ask from the callback during a
    /// load, since a load that returns resets it. It can exceed 100.
    virtual HRESULT GetLoadProgress(std::uint32_t* percent) = 0;

    /// [22] The number of clips read since the project was last reset; as `GetLoadProgress`, a load that
    /// returns resets it.
    virtual HRESULT GetClipCount(std::uint32_t* count) = 0;

    /// [23] Stores a copy of the host's authoring data for the next save; size 0 drops it.
    virtual HRESULT SetAuthoringData(const std::uint8_t* data, std::uint32_t size) = 0;

    /// [24] The authoring data, which stays the manager's and is valid until it changes or the project is
    /// reset. Either pointer may be null. E_FAIL when there is none.
    virtual HRESULT GetAuthoringData(std::uint8_t** data, std::uint32_t* size) = 0;

    /// [25] Non-zero makes the next save a packed one, whose library holds bare file names. It lasts until a
    /// save succeeds, `GetProjectXml` runs, or a load into the engine or a convert ends.
    virtual HRESULT SetPackProject(std::uint32_t packed) = 0;

    /// [26] Gives a file's new path, terminated, from inside a relink question. Null and empty as for
    /// `SetBaseFolder`.
    virtual HRESULT SetRelinkedPath(const char16_t* path) = 0;

    /// [27] Hands out a project text, which needs no terminator, with its files moved: with a non-zero `pack`
    /// each goes to the host to be collected, else each is taken to lie in the base folder. E_FAIL for a text
    /// that is refused. No convert needs an engine, and a failed one hands out no text.
    virtual HRESULT ConvertProjectXml(std::uint32_t pack, const char16_t* text, std::uint32_t bytes,
                                      char16_t** out, std::uint32_t* outBytes) = 0;

    /// [28] Builds a project text, which needs no terminator, into one engine timeline, and into new ones for
    /// its further timelines, leaving the others alone. Results as `LoadProjectText`, and E_FAIL for a null
    /// text or a timeline that cannot be selected.
    virtual HRESULT LoadProjectTextToTimeline(const char16_t* text, std::uint32_t bytes,
                                              std::uint32_t timeline) = 0;

    /// [29] As `LoadProjectTextToTimeline`, from a file whose path is terminated.
    virtual HRESULT LoadProjectToTimeline(const char16_t* path, std::uint32_t timeline) = 0;

    /// [30] Stores a copy of the host's template script, which is terminated, for the next save. S_FALSE, and
    /// nothing changes, for null or empty.
    virtual HRESULT SetTemplateScript(const char16_t* text) = 0;

    /// [31] Stores the template script, or null when there is none, in `*text`. It stays the manager's, valid
    /// until it changes or the project is reset.
    virtual HRESULT GetTemplateScript(char16_t** text) = 0;

    /// [32] Reads a project text, which needs no terminator, without an engine and reports its used media, its
    /// points and its track and group-link buffers. Its authoring data and template script stay for
    /// `GetAuthoringData` and `GetTemplateScript`. E_FAIL for a text that is refused.
    virtual HRESULT LoadProjectInfo(const char16_t* text, std::uint32_t bytes) = 0;

    /// [33] The aspect ratio of the project last read or captured; 16:9 before the first.
    virtual HRESULT GetAspectRatio(std::uint32_t* x, std::uint32_t* y) = 0;

    /// [34] Hands out a project text whose media were checked where they are, asking about the missing ones.
    /// The text given needs no terminator.
    virtual HRESULT ReloadProjectFromXml(const char16_t* text, std::uint32_t bytes, char16_t** out,
                                         std::uint32_t* outBytes) = 0;

    /// [35] Hands out the text of a project that has moved to the base folder, with its media checked there.
    /// The text given needs no terminator. E_FAIL while `SetPackProject(1)` is in force.
    virtual HRESULT FixUpProjectXml(const char16_t* text, std::uint32_t bytes, char16_t** out,
                                    std::uint32_t* outBytes) = 0;

    /// [36] As `FixUpProjectXml`, without the check.
    virtual HRESULT RelocateProjectXml(const char16_t* text, std::uint32_t bytes, char16_t** out,
                                       std::uint32_t* outBytes) = 0;

    /// [37] The working folder, with its trailing separator, for slide shows and prepared images. Its first 259
    /// units are kept: it is terminated unless it is as long as that.
    virtual HRESULT SetSlideShowPath(const char16_t* path) = 0;

    /// [38] The project file, terminated, beside which a convert looks for missing media. Null clears it.
    virtual HRESULT SetProjectPath(const char16_t* path) = 0;

    /// [39] The path, terminated, of the module that serves colour grading. Null clears it.
    virtual HRESULT SetColorGradingModule(const char16_t* path) = 0;

    /// [40] Writes one engine timeline and the `InfoBuffer_KeyframeSetting` buffer to a file, whose path is
    /// terminated. Results as `NewProject` and `SaveProjectFile`.
    virtual HRESULT SaveKeyframeSetting(const char16_t* path, std::uint32_t timeline) = 0;

    /// [41] Builds such a file, whose path is terminated, into an engine timeline and keeps its buffer for
    /// `GetInfoBufferOfKind`. Results as `LoadProject`.
    virtual HRESULT LoadKeyframeSetting(const char16_t* path, std::uint32_t timeline) = 0;

    /// [42] Replaces the index of the folders, each terminated, in which moved media may lie, for every manager
    /// of the process. `count` 0 empties it.
    virtual HRESULT SetSearchFolders(const char16_t* const* folders, std::uint32_t count) = 0;

    /// [43] The folder that "ORVI://FakeImage//" stands for, terminated and without a trailing separator.
    /// E_FAIL for null.
    virtual HRESULT SetFakeImageFolder(const char16_t* folder) = 0;

    /// [44] Where the engine's media-information object reads its settings; call it before the first load or
    /// save. `root` may be null. The path's first 259 units are kept, whatever `length` says: it is terminated
    /// unless it is as long as that. E_INVALIDARG for a null path or a length outside 1 to 259.
    virtual HRESULT SetRegistryPath(const HKEY* root, const char16_t* path, std::int32_t length,
                                    std::uint32_t flags) = 0;

    /// [45] Stores the major version of a project text, which needs no terminator, in `out[0]` and, when it
    /// states one in numbers, its aspect ratio in `out[1]` and `out[2]`. E_INVALIDARG for a text that does not
    /// parse.
    virtual HRESULT PeekProjectHeader(const char16_t* text, std::uint32_t bytes, std::uint32_t out[3]) = 0;

    /// [46] Deletes all that the managers of the process have extracted from archives.
    virtual HRESULT CleanupTempFolders() = 0;

protected:
    ~CORVIMgr() = default;
};

}  // namespace orvi

/// Makes a new manager; null when memory is short. `mediaInfoClass` is the class of the engine's
/// media-information object, and null counts as the zero GUID. `reserved` is not read.
ORVI_EXPORT orvi::CORVIMgr* GetORVIMgr(void* reserved, const orvi::GUID* mediaInfoClass);

/// As `GetORVIMgr`, with a terminated text, or null, that becomes option 51 of the media-information object.
ORVI_EXPORT orvi::CORVIMgr* GetORVIMgrV2(void* reserved, const orvi::GUID* mediaInfoClass,
                                         const char16_t* text);

/// Destroys a manager; null is ignored. Returns S_OK.
ORVI_EXPORT orvi::HRESULT ReleaseORVIMgr(orvi::CORVIMgr* manager);
