// A host that writes down every callback with its parameters and how it answered, and steers a load or a
// convert the way a scenario asks.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "library.h"
#include "record.h"
#include "standin/engine/engine.h"

namespace orvi::compare {

/// What the host says when a file is missing.
enum class Answers {
    Friendly,  ///< no, and nothing more: the question ends
    Skip,      ///< skip this file
    SkipAll,   ///< skip this and every other missing file
    Yes,       ///< 1 to every question, without an answer
    Relink,    ///< the file is in the folder "moved" in place of "media"
    Decline,   ///< as friendly, and no to each file that is there
};

/// Where the projects' drive D: lies.
struct Places {
    std::filesystem::path home;       ///< what D: stands for
    bool setsFakeImageFolder = true;  ///< to home/fake
};

class RecordingHost {
public:
    RecordingHost(const Library& library, Record& record, Places places, Answers answers);
    RecordingHost(const RecordingHost&) = delete;
    RecordingHost& operator=(const RecordingHost&) = delete;
    ~RecordingHost();

    CORVIMgr& Manager() { return *m_manager; }

    /// From now on each file handed over is copied into that folder, and the host answers with its place there.
    void PackInto(const std::filesystem::path& package) { m_package = package; }

    /// Each of these writes a heading, the callbacks and the result; a load also what the engine saw and holds.
    HRESULT LoadFile(const std::filesystem::path& project);
    HRESULT LoadText(std::string_view utf8);
    /// Hands back what the load reported, captures the engine and saves to `file`, whose text it writes down.
    void Save(const std::filesystem::path& file);
    using ConvertOperation = HRESULT (CORVIMgr::*)(const char16_t*, std::uint32_t, char16_t**, std::uint32_t*);
    /// The converted text, empty when there is none.
    std::string Convert(std::string_view name, ConvertOperation operation, std::string_view utf8);
    std::string Pack(std::string_view utf8, bool pack);

    /// A path that the projects store, as this machine names it.
    std::filesystem::path NativeOf(std::u16string_view stored) const;

private:
    struct KeptMedium {
        ORVI_MEDIA_ENTRY entry;
        std::vector<ORVI_MEDIA_NAME> names;
        std::vector<ORVI_MEDIA_SCENE> scenes;
    };

    static std::uint32_t Callback(std::uint32_t code, void* param, void* third);

    std::uint32_t Answer(std::uint32_t code, void* param, void* third);
    std::uint32_t AnswerMissing(const char16_t* path, bool inConversion);
    /// Copies a file into the package and answers with its place there.
    std::uint32_t Collect(const std::filesystem::path& package, const char16_t* path);
    void Keep(std::uint32_t code, void* param, void* third);
    /// Whether the library asks the same question about a missing file once too often; the host then says no.
    bool IsRepeated(std::uint32_t code, const void* param, const std::string& line);
    void Result(std::string_view operation, HRESULT result);
    void WriteEngine();
    std::string TakeText(const std::function<HRESULT(char16_t**, std::uint32_t*)>& operation);

    Record& m_record;
    Places m_places;
    Answers m_answers;
    standin::Engine m_engine;
    Library::Manager m_manager;
    std::optional<std::filesystem::path> m_package;
    std::filesystem::path m_collectFolder;

    // What a host keeps of a load for the save.
    std::uintptr_t m_projectType = ProjectType_Timeline;
    std::optional<ORVI_PROJECT_INFO> m_information;
    std::vector<KeptMedium> m_media;
    std::vector<ORVI_CHAPTER_POINT> m_chapterPoints;
    std::vector<ORVI_PLAYLIST_POINT> m_playlistPoints;
    std::map<std::uint32_t, std::vector<std::uint8_t>> m_infoBuffers;

    std::string m_lastQuestion;
    int m_repeats = 0;
};

}  // namespace orvi::compare
