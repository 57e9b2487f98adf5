/*
 * Declares the object behind the host's `CORVIMgr` interface, with one `Workspace` as the state
 * that its operations share. Setters put the engine, callback, folders and host data into that
 * workspace, and the new, load, save and convert operations work on it afterwards. Registry
 * settings are the exception, since they go to the private `ZNRegPath` base. The host ends the
 * object's life through `Destroy`, after which no other call may be made.
 */
#pragma once

#include <cstdint>

#include "base/text.h"
#include "host/reg_path.h"
#include "manager/workspace.h"
#include "orvi/manager.h"

namespace orvi {

/// The manager as the host sees it. Each operation checks its arguments and hands the work on.
class CORVIImpl final : public CORVIMgr, private ZNRegPath {
public:
    // Passes both arguments on to the media info module together with a reference to this object.
    CORVIImpl(const GUID& mediaInfoClass, TextView mediaInfoText);
    // Deleting the copy operations also keeps the compiler from adding move operations, so the
    // address given out by the constructor stays valid for the object's whole life.
    CORVIImpl(const CORVIImpl&) = delete;
    CORVIImpl& operator=(const CORVIImpl&) = delete;
    ~CORVIImpl() = default;

    // The returned pointer is good for comparison only, since the object behind it is already
    // destroyed.
    CORVIMgr* Destroy(std::uint32_t flags) override;
    HRESULT SetEngine(IKelvoEditEngine* engine) override;
    HRESULT SetCallback(ORVI_HOST_CALLBACK callback, void* userData) override;
    HRESULT ResetProject() override;
    HRESULT AnswerLocateRequest(std::uint32_t action, const char16_t* path) override;
    HRESULT SetProjectInformation(const ORVI_PROJECT_INFO* info) override;
    HRESULT AddMediaSource(const ORVI_MEDIA_ENTRY* entry) override;
    HRESULT ClearMediaSources() override;
    HRESULT AddChapterPoint(const ORVI_CHAPTER_POINT* point) override;
    HRESULT AddPlaylistPoint(const ORVI_PLAYLIST_POINT* point) override;
    HRESULT SetInfoBuffer(const std::uint8_t* data, std::uint32_t size, std::uint32_t kind) override;
    HRESULT GetInfoBufferOfKind(std::uint8_t* out, std::uint32_t* size, std::uint32_t kind) override;
    HRESULT GetInfoBuffer(std::uint8_t* out, std::uint32_t* size) override;
    HRESULT SetProjectType(std::uint32_t type) override;
    // Needs an engine from `SetEngine`. `S_FALSE` is a success that says some engine content did
    // not get into the project.
    HRESULT NewProject() override;
    HRESULT NewLegacyProject() override;
    HRESULT GetProjectXml(char16_t** text, std::uint32_t* bytes) override;
    HRESULT SaveProjectFile(const char16_t* path) override;
    HRESULT SetBaseFolder(const char16_t* folder) override;
    HRESULT LoadProjectText(const char16_t* text, std::uint32_t bytes, std::uint32_t snap,
                            std::uint32_t frameRateCode) override;
    HRESULT LoadProject(const char16_t* path, std::uint32_t snap, std::uint32_t frameRateCode) override;
    HRESULT GetLoadProgress(std::uint32_t* percent) override;
    HRESULT GetClipCount(std::uint32_t* count) override;
    HRESULT SetAuthoringData(const std::uint8_t* data, std::uint32_t size) override;
    HRESULT GetAuthoringData(std::uint8_t** data, std::uint32_t* size) override;
    HRESULT SetPackProject(std::uint32_t packed) override;
    HRESULT SetRelinkedPath(const char16_t* path) override;
    // Both output pointers are required, and they are cleared before the text is checked.
    HRESULT ConvertProjectXml(std::uint32_t pack, const char16_t* text, std::uint32_t bytes, char16_t** out,
                              std::uint32_t* outBytes) override;
    HRESULT LoadProjectTextToTimeline(const char16_t* text, std::uint32_t bytes,
                                      std::uint32_t timeline) override;
    HRESULT LoadProjectToTimeline(const char16_t* path, std::uint32_t timeline) override;
    HRESULT SetTemplateScript(const char16_t* text) override;
    HRESULT GetTemplateScript(char16_t** text) override;
    HRESULT LoadProjectInfo(const char16_t* text, std::uint32_t bytes) override;
    HRESULT GetAspectRatio(std::uint32_t* x, std::uint32_t* y) override;
    HRESULT ReloadProjectFromXml(const char16_t* text, std::uint32_t bytes, char16_t** out,
                                 std::uint32_t* outBytes) override;
    HRESULT FixUpProjectXml(const char16_t* text, std::uint32_t bytes, char16_t** out,
                            std::uint32_t* outBytes) override;
    HRESULT RelocateProjectXml(const char16_t* text, std::uint32_t bytes, char16_t** out,
                               std::uint32_t* outBytes) override;
    HRESULT SetSlideShowPath(const char16_t* path) override;
    HRESULT SetProjectPath(const char16_t* path) override;
    HRESULT SetColorGradingModule(const char16_t* path) override;
    HRESULT SaveKeyframeSetting(const char16_t* path, std::uint32_t timeline) override;
    HRESULT LoadKeyframeSetting(const char16_t* path, std::uint32_t timeline) override;
    // `count` is the number of entries in `folders`, and none of them may be null.
    HRESULT SetSearchFolders(const char16_t* const* folders, std::uint32_t count) override;
    HRESULT SetFakeImageFolder(const char16_t* folder) override;
    HRESULT SetRegistryPath(const HKEY* root, const char16_t* path, std::int32_t length,
                            std::uint32_t flags) override;
    HRESULT PeekProjectHeader(const char16_t* text, std::uint32_t bytes, std::uint32_t out[3]) override;
    HRESULT CleanupTempFolders() override;

private:
    // The base classes are built before this member and destroyed after it, so their parts of the
    // object given to the media info module still exist while the workspace is torn down.
    Workspace m_work;
};

}  // namespace orvi
