// A host for end-to-end tests:
//
//     TestHost host;
//     const Text film = host.sandbox.Write("film.mp4");
//     ASSERT_EQ(host.LoadText(ProjectXml{.library = VideoObjectXml(0, film),
//                                        .tracks = TrackXml(kVideoTrack, ClipXml("VIDEO", 0, 0, kSecond))}),
//                                        S_OK);
//     EXPECT_EQ(host.engine.ClipAt(0, 0).Info().cnsTLEnd, kSecond);
//     EXPECT_EQ(host.Save().Value("TITLE/TIMELINE/TRACK/CLIP/@STOP"), "10000000");
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"
#include "orvi/manager.h"
#include "standin/engine/engine.h"
#include "support/project_xml.h"
#include "support/sandbox.h"
#include "support/saved_xml.h"

namespace orvi::test {

/// One callback, copied while its arguments were valid.
struct HostCall {
    HostCallbackCode code;
    /// `param` where that is a number; else the kind of a notice or an info buffer, the start of a point, the
    /// position of a template, or the reason of a rejected clip.
    std::int64_t number = 0;
    /// In UTF-8: the path, name or text that the callback is about, if any.
    std::string text;
};

/// A media entry with its arrays; the pointers of `entry` are null.
struct ReportedMedium {
    ORVI_MEDIA_ENTRY entry;
    std::vector<ORVI_MEDIA_NAME> names;
    std::vector<ORVI_MEDIA_SCENE> scenes;
};

/// The records that came with the callbacks.
struct HostReports {
    std::vector<HostCall> calls;
    std::optional<ORVI_PROJECT_INFO> information;  ///< of `HostCallback_ProjectInformation`
    std::vector<ReportedMedium> media;  ///< of `HostCallback_MediaSource` and `HostCallback_ExtraMedia`
    std::vector<MediaFileQuery> fileQueries;
    std::vector<ORVI_CHAPTER_POINT> chapterPoints;
    std::vector<ORVI_PLAYLIST_POINT> playlistPoints;
    std::map<std::uint32_t, std::string> infoBuffers;  ///< by `InfoBufferKind`
    std::vector<RejectedClip> rejectedClips;
};

/// Each clip that did not reach the engine, as "not built: timeline 0, track 7, 1 s".
std::vector<std::string> DescribeRejectedClips(const HostReports& reports);

/// The outcome of an operation that hands out a project text.
struct TextResult {
    HRESULT result;
    std::string text;  ///< UTF-8; empty when none was handed out

    SavedXml Xml() const { return SavedXml(text); }
};

/// Owns a sandbox, a stand-in engine and a manager made through the exports. Unless told otherwise it says yes
/// to everything and locates no missing file.
class TestHost {
public:
    using Handler = std::function<std::uint32_t(void* param, void* third)>;
    using ConvertOperation = HRESULT (CORVIMgr::*)(const char16_t*, std::uint32_t, char16_t**, std::uint32_t*);

    TestHost();
    TestHost(const TestHost&) = delete;
    TestHost& operator=(const TestHost&) = delete;
    ~TestHost();

    CORVIMgr* operator->() const { return m_manager; }
    CORVIMgr& Manager() const { return *m_manager; }

    /// Replaces the manager by a new one; a text makes it with "GetORVIMgrV2". The engine keeps its content.
    void Restart(const char16_t* mediaInfoText = nullptr);
    void ReleaseManager();

    /// From now on `handler` answers that code. The call is still recorded.
    void On(HostCallbackCode code, Handler handler) { m_handlers[code] = std::move(handler); }
    void Answer(HostCallbackCode code, std::uint32_t answer);

    std::vector<HostCallbackCode> Codes() const;
    std::vector<HostCall> CallsOf(HostCallbackCode code) const;
    std::vector<std::string> TextsOf(HostCallbackCode code) const;
    std::size_t Count(HostCallbackCode code) const { return CallsOf(code).size(); }
    /// The texts of the notices of one kind.
    std::vector<std::string> Notices(HostNoticeKind kind) const;

    /// A frame rate turns snapping on.
    HRESULT LoadText(std::string_view xml, std::optional<FrameRateCode> snapTo = {});
    HRESULT LoadFile(const Text& path, std::optional<FrameRateCode> snapTo = {});
    HRESULT LoadTextToTimeline(std::string_view xml, std::uint32_t timeline);
    HRESULT LoadInfo(std::string_view xml);

    /// Adds the reported media to the next save, as a host does with its library.
    void HandBackMedia();

    /// `GetProjectXml` alone.
    TextResult GetText();
    /// `NewProject` and `GetProjectXml`. The test fails unless both give S_OK.
    std::string SaveText();
    SavedXml Save() { return SavedXml(SaveText()); }

    /// `ConvertProjectXml`.
    TextResult Convert(std::string_view xml, bool pack = false);
    /// One of the other three, as in `Convert(&CORVIMgr::FixUpProjectXml, xml)`.
    TextResult Convert(ConvertOperation operation, std::string_view xml);

    Sandbox sandbox;
    standin::Engine engine;
    HostReports reports;  ///< assign `{}` to forget them

private:
    static std::uint32_t Callback(std::uint32_t code, void* param, void* third);

    HostCall Record(HostCallbackCode code, void* param, void* third);
    void FetchInfoBuffer(std::uint32_t kind);

    CORVIMgr* m_manager = nullptr;
    std::map<HostCallbackCode, Handler> m_handlers;
};

}  // namespace orvi::test
