// A host for the fuzzers that drive a whole manager.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "manager/orvi_impl.h"
#include "standin/engine/classes.h"
#include "standin/engine/engine.h"

namespace orvi::fuzz {

/// The one folder that a run writes into. The user's folders lie inside it, and so does drive X:, on which the
/// seeds have their media.
class Scratch {
public:
    static const Scratch& Get() {
        static const Scratch scratch;
        return scratch;
    }

    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    ~Scratch() {
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
    }

    Text Path(std::string_view relative) const { return (m_root / relative).u16string(); }
    bool IsEmpty(std::string_view folder) const { return std::filesystem::is_empty(m_root / folder); }

    Text Write(std::string_view relative, std::string_view content) const {
        std::ofstream(m_root / relative, std::ios::binary) << content;
        return Path(relative);
    }

private:
    Scratch() {
        std::string folder = std::filesystem::temp_directory_path() / "orvi-fuzz-XXXXXX";
        if (mkdtemp(folder.data()) == nullptr) {
            std::abort();
        }
        m_root = folder;

        const std::pair<const char*, const char*> userFolders[] = {
            {"XDG_CONFIG_HOME", "config"},
            {"XDG_CONFIG_DIRS", "machine"},
            {"XDG_DATA_HOME", "data"},
            {"ORVI_PROGRAM_FILES", "programs"},
            {"TMPDIR", "tmp"},
        };
        for (const auto& [variable, name] : userFolders) {
            std::filesystem::create_directory(m_root / name);
            setenv(variable, (m_root / name).c_str(), 1);
        }

        // The media are no images that could be decoded, so no copy of one is ever written.
        std::filesystem::create_directory(m_root / "media");
        std::filesystem::create_directories(m_root / "config/orvi/drives");
        std::filesystem::create_directory_symlink(m_root / "media", m_root / "config/orvi/drives/x");
        for (const char* name : {"media/film.mp4", "media/disc.vro", "media/photo.png", "media/song.mp3"}) {
            Write(name, "x");
        }
    }

    std::filesystem::path m_root;
};

/// A manager with a stand-in engine. It agrees to everything, and answers the questions about missing files
/// with each kind of answer in turn.
class FuzzHost {
public:
    FuzzHost() {
        m_manager.SetEngine(&engine);
        m_manager.SetCallback(&Callback, nullptr);
        s_current = this;
    }

    FuzzHost(const FuzzHost&) = delete;
    FuzzHost& operator=(const FuzzHost&) = delete;
    ~FuzzHost() { s_current = nullptr; }

    CORVIMgr* operator->() { return &m_manager; }
    CORVIMgr& Manager() { return m_manager; }

    const Scratch& scratch = Scratch::Get();
    standin::Engine engine;

private:
    static std::uint32_t Callback(std::uint32_t code, void* param, void* /*third*/) {
        const bool asksForFile =
            code == HostCallback_MediaMissing ||
            ((code == HostCallback_MediaSource || code == HostCallback_LocateFile) && param == nullptr);
        return asksForFile ? s_current->Locate() : 1;
    }

    std::uint32_t Locate() {
        constexpr std::uint32_t kNoAnswer = 0xFFFFFFFF;
        constexpr std::uint32_t kAnswers[] = {Locate_UsePath, kNoAnswer, Locate_Skip,    Locate_UsePath,
                                              kNoAnswer,      kNoAnswer, Locate_SkipAll, Locate_Abort};
        const std::uint32_t answer = kAnswers[m_questions++ % std::size(kAnswers)];
        if (answer == kNoAnswer) {
            return 0;
        }
        m_manager.AnswerLocateRequest(answer, u"X:\\film.mp4");
        return 1;
    }

    static inline FuzzHost* s_current = nullptr;

    CORVIImpl m_manager{standin::kMediaInfoClass, {}};
    std::size_t m_questions = 0;
};

}  // namespace orvi::fuzz
