// The template host: it reads the scripts of titles, particles and styles, which are opaque to the manager, and
// tells which files they name.
//
// A script is wide text with a terminator, and its size counts bytes, the terminator included. An operation
// that fills a buffer is called twice: with null for the size or the count, then with that much room.
#pragma once

#include <cstddef>
#include <cstdint>

#include "orvi/modules/listed_file.h"
#include "orvi/types.h"

namespace orvi {

enum class TemplateObjectKind : std::int32_t {
    Data = 1,        ///< has a data buffer
    Picture = 2,     ///< has a rectangle and a file record
    FileListEx = 3,  ///< its files come as the host's list; packing reads it with `GetFileListEx`
    FileList = 4,    ///< its files come as the host's list
    SingleFile = 5,  ///< has one file path
};

/// The file of a picture object. The manager changes the path and hands the rest back as it came.
struct TemplateFileRecord {
    std::uint32_t dwSourceType = 1;
    std::uint32_t dwReserved1 = 0;
    char16_t szPath[kFieldSize] = {};
    std::uint32_t dwFlags = 0;
    std::uint32_t dwReserved2 = 0;
    std::uint32_t dwFrameCount = 1;
    std::uint32_t dwReserved3[5] = {};
    std::uint32_t dwLoopCount = 1;
    std::uint32_t dwDuration = 15000;
};
static_assert(sizeof(TemplateFileRecord) == 568);
static_assert(offsetof(TemplateFileRecord, szPath) == 8);
static_assert(offsetof(TemplateFileRecord, dwFrameCount) == 536);
static_assert(offsetof(TemplateFileRecord, dwLoopCount) == 560);

/// A listed file and the path that it is to have. A pair without an old path changes nothing.
struct TemplateFilePair {
    char16_t szOldPath[kFieldSize] = {};
    char16_t szNewPath[kFieldSize] = {};
};
static_assert(sizeof(TemplateFilePair) == 1040);

/// The frame that scripts are laid out for.
struct TemplateOutputFormat {
    std::uint32_t dwWidth = 0;
    std::uint32_t dwHeight = 0;
    std::uint32_t dwAspectX = 0;
    std::uint32_t dwAspectY = 0;
};
static_assert(sizeof(TemplateOutputFormat) == 16);

/// An object of the loaded script. The host owns it until the script is closed or another is loaded.
struct TemplateObject {
    /// [0] Data: the size of its buffer, or a copy of it.
    virtual HRESULT GetDataBuffer(void* buffer, std::uint32_t* size) = 0;
    /// [1] Picture: where it is placed.
    virtual HRESULT GetRect(RECT* rect) = 0;
    /// [2]
    virtual HRESULT SetRect(const RECT* rect) = 0;
    /// [3] Picture: fills a record that comes with its default values.
    virtual HRESULT GetFileRecord(TemplateFileRecord* record) = 0;
    /// [4]
    virtual HRESULT SetFileRecord(const TemplateFileRecord* record) = 0;
    /// [5] Single file: its path. The manager passes index 0.
    virtual HRESULT GetFilePath(std::uint32_t index, ListedFile* file) = 0;
    /// [6]
    virtual HRESULT SetFilePath(std::uint32_t index, const char16_t* path) = 0;

protected:
    ~TemplateObject() = default;
};

/// Its module lies in the folder HOVdlls beside the executable, and is told that folder.
struct TemplateHost {
    static constexpr char16_t kModuleName[] = u"HOV_Template.dll";
    static constexpr char kCreateExport[] = "GetTemplateHost";
    static constexpr char kReleaseExport[] = "ReleaseTemplateHost";
    using CreateFunction = TemplateHost*(const char16_t* moduleFolder);
    using ReleaseFunction = void(TemplateHost* host);

    /// [0] Prepares the host for frames of a format.
    virtual HRESULT InitOutputFormat(const TemplateOutputFormat* format) = 0;
    /// [1] The format of the scripts loaded from now on.
    virtual HRESULT SetOutputFormat(const TemplateOutputFormat* format) = 0;
    /// [2] Rewrites a script for a project in `folder`, without loading it.
    virtual HRESULT RebaseScript(const char16_t* script, const char16_t* folder, void* buffer,
                                 std::uint32_t* size) = 0;
    /// [3] Any result but 0 refuses the script. The manager passes no flags.
    virtual HRESULT LoadScript(const char16_t* script, std::uint32_t flags) = 0;
    /// [4] The loaded script with the changes made to it. The manager passes no flags.
    virtual HRESULT GetScript(void* buffer, std::uint32_t* size, std::uint32_t flags) = 0;
    /// [5]
    virtual HRESULT CloseScript() = 0;
    /// [6]
    virtual std::int32_t GetObjectCount() = 0;
    /// [7]
    virtual HRESULT GetObject(std::int32_t index, TemplateObjectKind* kind, TemplateObject** object) = 0;
    /// [8] The files of the script's list objects.
    virtual HRESULT GetFileList(ListedFile* files, std::int32_t* count) = 0;
    /// [9] The same, and the further files that a packed project must take along.
    virtual HRESULT GetFileListEx(ListedFile* files, std::int32_t* count) = 0;
    /// [10] Gives listed files their new paths.
    virtual HRESULT SetFileList(const TemplateFilePair* pairs, std::int32_t count) = 0;

protected:
    ~TemplateHost() = default;
};

}  // namespace orvi
