// The slide client: it reads and writes the buffer of a slide show, which is opaque to the manager.
#pragma once

#include <cstddef>
#include <cstdint>

#include "orvi/modules/listed_file.h"
#include "orvi/types.h"

namespace orvi {

/// The files of one slide.
struct SlideRecord {
    std::uint32_t dwFileCount = 0;
    ListedFile files[32];
};
static_assert(offsetof(SlideRecord, files) == 4);

/// Its module lies in the folder HOVdlls beside the executable.
struct SlideClient {
    static constexpr char16_t kModuleName[] = u"slide.dll";
    static constexpr char kCreateExport[] = "AllocateSlideClient";
    static constexpr char kReleaseExport[] = "ReleaseSlideClient";
    using CreateFunction = SlideClient*();
    using ReleaseFunction = void(SlideClient* client);

    /// [0] Slots 0 to 3 set a new client up, in this order. The folder is the module's path, its file name
    /// included, followed by "slideshow".
    virtual HRESULT SetDataFolder(const char16_t* folder) = 0;
    /// [1] The project's aspect ratio, fitted into 720 by 720.
    virtual HRESULT SetFrameSize(std::int32_t width, std::int32_t height) = 0;
    /// [2] The path that the host gave to `CORVIMgr::SetSlideShowPath`.
    virtual HRESULT SetSlideShowPath(const char16_t* path) = 0;
    /// [3] The manager passes 1.
    virtual HRESULT SetMode(std::uint32_t mode) = 0;

    /// [4] Loads a copy of a buffer, which the operations below work on.
    virtual HRESULT LoadScriptBuffer(const void* buffer, std::uint32_t size) = 0;
    /// [5] The size of the buffer when `buffer` is null, else a copy of it.
    virtual HRESULT GetScriptBuffer(void* buffer, std::uint32_t* size) = 0;
    /// [6]
    virtual std::int32_t GetSlideCount() = 0;
    /// [7]
    virtual HRESULT GetSlide(std::int32_t slide, SlideRecord* record) = 0;
    /// [8]
    virtual HRESULT SetSlideFile(std::int32_t slide, std::uint32_t file, const char16_t* path) = 0;

protected:
    ~SlideClient() = default;
};

}  // namespace orvi
