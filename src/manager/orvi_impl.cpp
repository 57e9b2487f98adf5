/*
 * Turns the host's raw pointers, byte counts and 32-bit flags into views, bools and signed
 * indices, then passes the work to free functions or to parts of the one `Workspace` in `m_work`.
 * Text that comes with a byte count goes through `ProjectText`, and the operations that give
 * converted text back share `RunConvert`. Setters leave their values in `m_work`, where later
 * operations find them, so the order of calls matters: the engine must be set before `NewProject`
 * or `SaveKeyframeSetting` can succeed. Null arguments give `E_POINTER` in some operations and
 * `E_FAIL` in others, and that difference is visible to the host.
 */
#include "manager/orvi_impl.h"

#include <algorithm>
#include <memory>
#include <span>
#include <vector>

#include "base/bytes.h"
#include "base/result.h"
#include "manager/convert.h"
#include "manager/load.h"
#include "manager/save.h"
#include "media/search/search_index.h"
#include "project/document_writer.h"
#include "project/project_header.h"

namespace orvi {
namespace {

/// The host's size may overstate its text, so nothing behind a terminator is read.
TextView ProjectText(const char16_t* text, std::uint32_t bytes) {
    // The size counts bytes, not characters, and the division drops an odd last byte: 7 bytes give
    // a view of 3 characters.
    return UpToNul(TextView(text, bytes / sizeof(char16_t)));
}

// Values from 0x80000000 up turn negative, so 0xFFFFFFFF arrives as -1.
std::int32_t TimelineIndex(std::uint32_t timeline) {
    return static_cast<std::int32_t>(timeline);
}

/// Null changes nothing, and an empty path is stored; both fail.
template <class Store>
HRESULT StorePath(const char16_t* path, Store store) {
    if (path == nullptr) {
        return E_FAIL;
    }
    return Guarded([&] {
        store(path);
        // The store has already run at this point, so a failure does not tell the caller that the
        // old path is still in place.
        return *path != u'\0' ? S_OK : E_FAIL;
    });
}

// The outputs are tested and cleared before the text is looked at. A call with null text therefore
// still leaves a null pointer and a size of 0 behind, and the host never sees stale values after a
// failure. With a null output pointer nothing is written at all.
template <class Convert>
HRESULT RunConvert(const char16_t* text, TextOutput output, Convert convert) {
    if (output.text == nullptr || output.bytes == nullptr) {
        return E_POINTER;
    }
    *output.text = nullptr;
    *output.bytes = 0;
    // `convert` runs only for text that is not null, so the lambdas below can build their view
    // without a test of their own.
    return text != nullptr ? Guarded([&] { return convert(output); }) : E_POINTER;
}

}  // namespace

// `m_work` is complete here, because members are built before the constructor's body runs. `SetUp`
// receives this object itself, so the object has to stay at its address; the deleted copy
// operations in the class see to that.
CORVIImpl::CORVIImpl(const GUID& mediaInfoClass, TextView mediaInfoText) {
    m_work.modules.GetMediaInfo().SetUp(mediaInfoClass, mediaInfoText, *this);
}

// Only the `kFreeMemory` bit counts, and other bits are ignored. With it, the destructor runs and
// the memory is freed, so the object must have come from `new`. Without it, only the destructor
// runs and the storage stays with the caller.
CORVIMgr* CORVIImpl::Destroy(std::uint32_t flags) {
    // The host only compares the result, so it may outlive the object.
    CORVIMgr* const self = this;
    if ((flags & kFreeMemory) != 0) {
        std::default_delete<CORVIImpl>()(this);
    } else {
        std::destroy_at(this);
    }
    return self;
}

// Null is accepted. `NewProject` and `SaveKeyframeSetting` then return `E_FAIL`, while
// `NewLegacyProject` works without an engine.
HRESULT CORVIImpl::SetEngine(IKelvoEditEngine* engine) {
    m_work.engine = engine;
    return S_OK;
}

HRESULT CORVIImpl::SetCallback(ORVI_HOST_CALLBACK callback, void* userData) {
    m_work.host.SetCallback(callback, userData);
    return S_OK;
}

HRESULT CORVIImpl::ResetProject() {
    m_work.ResetProject();
    return S_OK;
}

HRESULT CORVIImpl::AnswerLocateRequest(std::uint32_t action, const char16_t* path) {
    return Guarded([&] {
        // The load phase is read at the moment of the answer, so the same action and path can be
        // handled differently once the load has moved on.
        const bool checkingLibrary = m_work.state.traits.loadPhase == LoadPhase::LibraryAndTitle;
        m_work.relinker.AnswerLocateRequest(action, BoundedViewOf(path), checkingLibrary);
        return S_OK;
    });
}

HRESULT CORVIImpl::SetProjectInformation(const ORVI_PROJECT_INFO* info) {
    if (info == nullptr) {
        return E_FAIL;
    }
    // The whole structure is replaced, zero fields included. `GetAspectRatio` reads
    // `traits.aspect`, which this does not touch.
    m_work.state.project.m_info = *info;
    return S_OK;
}

HRESULT CORVIImpl::AddMediaSource(const ORVI_MEDIA_ENTRY* entry) {
    if (entry == nullptr) {
        return E_POINTER;
    }
    return Guarded([&] {
        m_work.sources.AddMediaSource(*entry);
        return S_OK;
    });
}

HRESULT CORVIImpl::ClearMediaSources() {
    m_work.sources.ClearMediaSources();
    return S_OK;
}

HRESULT CORVIImpl::AddChapterPoint(const ORVI_CHAPTER_POINT* point) {
    return Guarded([&] { return m_work.state.hostData.AddChapterPoint(point); });
}

HRESULT CORVIImpl::AddPlaylistPoint(const ORVI_PLAYLIST_POINT* point) {
    return Guarded([&] { return m_work.state.hostData.AddPlaylistPoint(point); });
}

HRESULT CORVIImpl::SetInfoBuffer(const std::uint8_t* data, std::uint32_t size, std::uint32_t kind) {
    return Guarded([&] { return m_work.state.hostData.SetInfoBuffer(data, size, kind); });
}

HRESULT CORVIImpl::GetInfoBufferOfKind(std::uint8_t* out, std::uint32_t* size, std::uint32_t kind) {
    return m_work.state.hostData.GetInfoBufferOfKind(out, size, kind);
}

// With no kind in the call, the choice rests on state inside `hostData`. The replay after a load
// calls `SelectInfoBuffer` on that object just before it notifies the host of a buffer.
HRESULT CORVIImpl::GetInfoBuffer(std::uint8_t* out, std::uint32_t* size) {
    return m_work.state.hostData.GetInfoBuffer(out, size);
}

// `NewProject`, `NewLegacyProject` and `SaveKeyframeSetting` put their own type here when they
// begin a project, so a type set before them is replaced.
HRESULT CORVIImpl::SetProjectType(std::uint32_t type) {
    m_work.state.traits.projectType = type;
    return S_OK;
}

HRESULT CORVIImpl::NewProject() {
    // The `orvi::` is needed: inside the class the plain name finds the member, which takes no
    // workspace. The same holds for the other operations that share a name with a free function.
    return Guarded([&] { return orvi::NewProject(m_work); });
}

HRESULT CORVIImpl::NewLegacyProject() {
    return Guarded([&] { return orvi::NewLegacyProject(m_work); });
}

HRESULT CORVIImpl::GetProjectXml(char16_t** text, std::uint32_t* bytes) {
    return Guarded([&] { return orvi::GetProjectXml(m_work.state, text, bytes); });
}

HRESULT CORVIImpl::SaveProjectFile(const char16_t* path) {
    if (path == nullptr) {
        return E_POINTER;
    }
    return Guarded([&] { return orvi::SaveProjectFile(m_work, path); });
}

// An empty folder replaces the earlier one even though the call returns `E_FAIL`.
HRESULT CORVIImpl::SetBaseFolder(const char16_t* folder) {
    return StorePath(folder, [&](TextView path) { m_work.folders.base = path; });
}

HRESULT CORVIImpl::LoadProjectText(const char16_t* text, std::uint32_t bytes, std::uint32_t snap,
                                   std::uint32_t frameRateCode) {
    if (text == nullptr) {
        return E_POINTER;
    }
    // `bytes` is a size in bytes and `snap` is true for any value but 0.
    return Guarded(
        [&] { return orvi::LoadProjectText(m_work, ProjectText(text, bytes), snap != 0, frameRateCode); });
}

HRESULT CORVIImpl::LoadProject(const char16_t* path, std::uint32_t snap, std::uint32_t frameRateCode) {
    if (path == nullptr) {
        return E_POINTER;
    }
    return Guarded([&] { return orvi::LoadProject(m_work, path, snap != 0, frameRateCode); });
}

HRESULT CORVIImpl::GetLoadProgress(std::uint32_t* percent) {
    if (percent == nullptr) {
        return E_POINTER;
    }
    *percent = m_work.state.counters.GetLoadProgress();
    return S_OK;
}

HRESULT CORVIImpl::GetClipCount(std::uint32_t* count) {
    if (count == nullptr) {
        return E_POINTER;
    }
    *count = m_work.state.counters.clips;
    return S_OK;
}

HRESULT CORVIImpl::SetAuthoringData(const std::uint8_t* data, std::uint32_t size) {
    return Guarded([&] { return m_work.state.hostData.SetAuthoringData(data, size); });
}

HRESULT CORVIImpl::GetAuthoringData(std::uint8_t** data, std::uint32_t* size) {
    return m_work.state.hostData.GetAuthoringData(data, size);
}

// The request lasts until `SaveProjectFile` succeeds; a failed save keeps it for the next try.
HRESULT CORVIImpl::SetPackProject(std::uint32_t packed) {
    m_work.state.traits.SetPacked(packed);
    return S_OK;
}

HRESULT CORVIImpl::SetRelinkedPath(const char16_t* path) {
    return StorePath(path, [&](TextView relinked) { m_work.relinker.SetRelinkedPath(relinked); });
}

HRESULT CORVIImpl::ConvertProjectXml(std::uint32_t pack, const char16_t* text, std::uint32_t bytes,
                                     char16_t** out, std::uint32_t* outBytes) {
    // The braces fill a `TextOutput` with the text pointer first and the size pointer second. The
    // lambda gets it back only after `RunConvert` has checked and cleared both.
    return RunConvert(text, {out, outBytes}, [&](TextOutput output) {
        return orvi::ConvertProjectXml(m_work, pack, ProjectText(text, bytes), output);
    });
}

HRESULT CORVIImpl::LoadProjectTextToTimeline(const char16_t* text, std::uint32_t bytes,
                                             std::uint32_t timeline) {
    if (text == nullptr) {
        // Null text gives `E_FAIL` here but `E_POINTER` in `LoadProjectToTimeline`, so the two
        // tests cannot be merged without changing what the host sees.
        return E_FAIL;
    }
    return Guarded([&] {
        return orvi::LoadProjectTextToTimeline(m_work, ProjectText(text, bytes), TimelineIndex(timeline));
    });
}

HRESULT CORVIImpl::LoadProjectToTimeline(const char16_t* path, std::uint32_t timeline) {
    if (path == nullptr) {
        return E_POINTER;
    }
    return Guarded([&] { return orvi::LoadProjectToTimeline(m_work, path, TimelineIndex(timeline)); });
}

HRESULT CORVIImpl::SetTemplateScript(const char16_t* text) {
    return Guarded([&] { return m_work.state.hostData.SetTemplateScript(text); });
}

HRESULT CORVIImpl::GetTemplateScript(char16_t** text) {
    return m_work.state.hostData.GetTemplateScript(text);
}

HRESULT CORVIImpl::LoadProjectInfo(const char16_t* text, std::uint32_t bytes) {
    if (text == nullptr) {
        return E_POINTER;
    }
    return Guarded([&] { return orvi::LoadProjectInfo(m_work, ProjectText(text, bytes)); });
}

HRESULT CORVIImpl::GetAspectRatio(std::uint32_t* x, std::uint32_t* y) {
    // Both pointers are tested before either is written, so a failed call changes neither. After a
    // new project whose engine reports no aspect ratio, the answer is 4 and 3.
    if (x == nullptr || y == nullptr) {
        return E_POINTER;
    }
    *x = m_work.state.traits.aspect.x;
    *y = m_work.state.traits.aspect.y;
    return S_OK;
}

HRESULT CORVIImpl::ReloadProjectFromXml(const char16_t* text, std::uint32_t bytes, char16_t** out,
                                        std::uint32_t* outBytes) {
    return RunConvert(text, {out, outBytes}, [&](TextOutput output) {
        return orvi::ReloadProjectFromXml(m_work, ProjectText(text, bytes), output);
    });
}

HRESULT CORVIImpl::FixUpProjectXml(const char16_t* text, std::uint32_t bytes, char16_t** out,
                                   std::uint32_t* outBytes) {
    return RunConvert(text, {out, outBytes}, [&](TextOutput output) {
        return orvi::FixUpProjectXml(m_work, ProjectText(text, bytes), output);
    });
}

HRESULT CORVIImpl::RelocateProjectXml(const char16_t* text, std::uint32_t bytes, char16_t** out,
                                      std::uint32_t* outBytes) {
    return RunConvert(text, {out, outBytes}, [&](TextOutput output) {
        return orvi::RelocateProjectXml(m_work, ProjectText(text, bytes), output);
    });
}

HRESULT CORVIImpl::SetSlideShowPath(const char16_t* path) {
    if (path == nullptr) {
        return E_POINTER;
    }
    return Guarded([&] {
        m_work.modules.SetSlideShowPath(BoundedViewOf(path));
        return S_OK;
    });
}

HRESULT CORVIImpl::SetProjectPath(const char16_t* path) {
    return Guarded([&] {
        // Null is not turned away here, unlike in `SetSlideShowPath`; the stored path is whatever
        // `ViewOf` makes of it.
        m_work.folders.projectFile = ViewOf(path);
        return S_OK;
    });
}

HRESULT CORVIImpl::SetColorGradingModule(const char16_t* path) {
    return Guarded([&] {
        m_work.modules.ColorGrading().SetPath(ViewOf(path));
        return S_OK;
    });
}

HRESULT CORVIImpl::SaveKeyframeSetting(const char16_t* path, std::uint32_t timeline) {
    if (path == nullptr) {
        return E_POINTER;
    }
    return Guarded([&] { return orvi::SaveKeyframeSetting(m_work, path, TimelineIndex(timeline)); });
}

HRESULT CORVIImpl::LoadKeyframeSetting(const char16_t* path, std::uint32_t timeline) {
    if (path == nullptr) {
        return E_POINTER;
    }
    return Guarded([&] { return orvi::LoadKeyframeSetting(m_work, path, TimelineIndex(timeline)); });
}

HRESULT CORVIImpl::SetSearchFolders(const char16_t* const* folders, std::uint32_t count) {
    const std::span given = SpanOf(folders, static_cast<std::int32_t>(count));
    // A null array is fine with a count of 0, which sets an empty list. One null entry rejects the
    // whole call: two entries of which the second is null give `E_POINTER`, and the earlier
    // folders stay. The test must come before the entries are turned into `Text` below.
    if ((folders == nullptr && count != 0) || std::ranges::find(given, nullptr) != given.end()) {
        return E_POINTER;
    }
    return Guarded([&] {
        // No workspace is passed, so the list is not kept in `m_work`.
        orvi::SetSearchFolders(std::vector<Text>(given.begin(), given.end()));
        return S_OK;
    });
}

HRESULT CORVIImpl::SetFakeImageFolder(const char16_t* folder) {
    if (folder == nullptr) {
        return E_FAIL;
    }
    return Guarded([&] {
        // An empty folder is stored and reported as `S_OK`, unlike in the setters that use
        // `StorePath`.
        m_work.folders.fakeImages = folder;
        return S_OK;
    });
}

HRESULT CORVIImpl::SetRegistryPath(const HKEY* root, const char16_t* path, std::int32_t length,
                                   std::uint32_t flags) {
    // The qualified name selects the base class's function. The plain name would find this
    // override again and recurse without end.
    return ZNRegPath::SetRegistryPath(root, path, length, flags);
}

HRESULT CORVIImpl::PeekProjectHeader(const char16_t* text, std::uint32_t bytes, std::uint32_t out[3]) {
    if (text == nullptr || out == nullptr) {
        return E_POINTER;
    }
    // `out[3]` in the signature is only a pointer, so the compiler does not check its length; the
    // host must provide room for three values. `m_work` is not passed, so the current project
    // plays no part.
    return Guarded(
        [&] { return orvi::PeekProjectHeader(ProjectText(text, bytes), std::span<std::uint32_t, 3>(out, 3)); });
}

HRESULT CORVIImpl::CleanupTempFolders() {
    return Guarded([&] {
        orvi::CleanupTempFolders();
        return S_OK;
    });
}

}  // namespace orvi
