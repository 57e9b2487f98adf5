#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "orvi/manager.h"
#include "standin/engine/engine.h"

namespace orvi::example {

/// A media entry with copies of its arrays. Its two texts are kept as long as they are, for a library may hold
/// a great many media.
struct LibraryEntry {
    explicit LibraryEntry(const ORVI_MEDIA_ENTRY& entry);

    /// The entry as it came, with its arrays in the copies.
    ORVI_MEDIA_ENTRY Entry() const;

    std::uint32_t type;
    std::uint32_t ask;
    std::u16string path;
    std::u16string displayName;
    std::uint32_t stereoMode;
    MediaTypes types;
    std::vector<ORVI_MEDIA_NAME> names;
    std::vector<ORVI_MEDIA_SCENE> scenes;
};

/// The part of a project that is not in the engine. The manager keeps none of it after a load.
struct LoadReport {
    std::uintptr_t projectType = ProjectType_Timeline;
    ORVI_PROJECT_INFO information;
    std::vector<LibraryEntry> library;
    std::vector<ORVI_CHAPTER_POINT> chapterPoints;
    std::vector<ORVI_PLAYLIST_POINT> playlistPoints;
    std::map<std::uint32_t, std::vector<std::uint8_t>> infoBuffers;  ///< by `InfoBufferKind`
    std::set<std::string> missingMedia;
    std::vector<std::string> lostClips;  ///< where each clip stood that did not reach the engine
    std::set<std::string> notices;
};

/// An engine and a manager, with one project loaded. It says yes to every confirmation and locates no file.
class Host {
public:
    /// Loads without frame snapping; throws std::runtime_error when that fails.
    explicit Host(const std::filesystem::path& project);

    CORVIMgr& Manager() { return *m_manager; }
    const standin::Engine& Engine() const { return m_engine; }
    const LoadReport& Report() const { return m_report; }

private:
    static std::uint32_t Callback(std::uint32_t code, void* param, void* third);

    std::uint32_t Answer(std::uint32_t code, void* param, void* third);
    void KeepEntry(const ORVI_MEDIA_ENTRY& entry);
    void KeepInfoBuffer(std::uint32_t kind);
    void NoteIfMissing(const char16_t* path);
    void NoteMissing(const char16_t* path);
    /// `place` says where the clip lies, for a medium without a path.
    void NoteMissingMedium(const standin::ClipContent& clip, const std::string& place);

    standin::Engine m_engine;
    LoadReport m_report;
    static constexpr std::string_view kDamaged = "it is damaged";

    std::string m_failure{kDamaged};
    std::unique_ptr<CORVIMgr, decltype(&ReleaseORVIMgr)> m_manager;
};

/// The path as the manager takes it.
std::u16string WidePath(const std::filesystem::path& path);

}  // namespace orvi::example
