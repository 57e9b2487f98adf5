/*
 * Plays the host to a library manager and writes the whole conversation into a Record. The
 * constructor connects manager, engine and callback; after that each callback passes through
 * Callback, which logs it, stops endless questions, lets Keep store what a later save needs and
 * has Answer choose the reply. LoadFile and LoadText run a load and write down the engine, while
 * Save replays the kept data into the manager and records the saved text. Convert and Pack share
 * TakeText, which owns the text the library returns. A save is meaningful only after a load on the
 * same host, since Keep fills its data.
 */
#include "host.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "callback_text.h"
#include "callback_user_data.h"
#include "engine_text.h"
#include "files.h"
#include "standin/engine/utf8.h"

namespace orvi::compare {
namespace {

namespace fs = std::filesystem;

/// A host that has answered the same question this often gives up, as the library may ask without end.
constexpr int kPatience = 20;

// An unchecked cast: the callback code alone tells what the pointer refers to, so the caller must
// name the right type and must not pass null.
template <class Record>
const Record& As(const void* pointer) {
    return *static_cast<const Record*>(pointer);
}

// std::filesystem::path serves here purely as a converter from UTF-8 to UTF-16; the text may be a
// whole project and need not be a path.
std::u16string Wide(std::string_view utf8) {
    return fs::path(std::u8string(utf8.begin(), utf8.end())).u16string();
}

std::u16string WidePath(const fs::path& path) {
    return path.u16string();
}

// `HostCallback_ProjectSaved` comes without user data; a process has one host at a time.
RecordingHost* currentHost = nullptr;

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

/// A project text for the record: an element a line, and no more than the first lines of a big one.
void WriteProjectText(Record& record, std::string_view text) {
    constexpr std::size_t kMostLines = 2'000;
    std::size_t lines = 0;
    std::size_t from = 0;
    for (; from < text.size() && lines < kMostLines; ++lines) {
        // Each piece ends just after a ">" that is followed by "<". For "<a><b>" the find gives 2,
        // so the first piece is "<a>" and the next starts at 3; there find gives npos, and min
        // takes the last character, which ends the loop.
        const std::size_t end = std::min(text.find("><", from), text.size() - 1) + 1;
        record << text.substr(from, end - from) << '\n';
        from = end;
    }
    // The size and hash cover the whole cleaned text, so a difference beyond the lines shown still
    // changes the record.
    if (from < text.size()) {
        const std::string clean = record.Clean(std::string(text));
        record << "... and more: the whole text has " << static_cast<long long>(clean.size()) << " bytes, hash "
               << HexHash(HashOf(clean)) << '\n';
    }
}

/// "D:\media\film.mp4" as it would be after the media folder moved to "moved".
std::u16string Moved(std::u16string path) {
    for (const std::u16string_view folder : {u"\\media\\", u"/media/"}) {
        if (const std::size_t at = path.find(folder); at != std::u16string::npos) {
            // at is the position of the leading separator, so at + 1 with length 5 replaces
            // exactly "media" and leaves both separators. Only the first match changes.
            return path.replace(at + 1, 5, u"moved");
        }
    }
    return path;
}

}  // namespace

RecordingHost::RecordingHost(const Library& library, Record& record, Places places, Answers answers)
    : m_record(record), m_places(std::move(places)), m_answers(answers), m_manager(library.MakeManager()) {
    if (!m_manager) {
        // Thrown before currentHost is set; the destructor doesn't run for a half-built host, so a
        // pointer set earlier would be left dangling.
        throw std::runtime_error("the library made no manager");
    }
    // This must come before SetCallback, because Callback aborts when its host isn't currentHost.
    currentHost = this;
    m_manager->SetEngine(&m_engine);
    m_manager->SetCallback(&Callback, this);
    if (m_places.setsFakeImageFolder) {
        m_manager->SetFakeImageFolder(WidePath(m_places.home / "fake").c_str());
    }
    m_manager->SetSlideShowPath(WidePath(m_places.home.parent_path() / "slides/").c_str());
}

RecordingHost::~RecordingHost() {
    // The manager goes first, while currentHost and m_engine still exist, so a callback or an
    // engine call during its teardown finds them in place.
    m_manager.reset();
    currentHost = nullptr;
}

fs::path RecordingHost::NativeOf(std::u16string_view stored) const {
    std::string path = standin::ToUtf8(stored);
    if (path.size() > 2 && (path[0] == 'D' || path[0] == 'd') && path[1] == ':') {
        path = path.substr(2);
        std::ranges::replace(path, '\\', '/');
        // The leading slashes must go, because joining with an absolute path would drop home.
        // "D:\media\film.mp4" becomes "/media/film.mp4" and then home/media/film.mp4; a path
        // without the drive is returned as it stands.
        return m_places.home / path.substr(path.find_first_not_of('/'));
    }
    return path;
}

std::uint32_t RecordingHost::Callback(std::uint32_t code, void* param, void* third) {
    // The user data is found differently for each code, so UserDataOf needs all three arguments.
    auto* host = code == HostCallback_ProjectSaved
                     ? currentHost
                     : static_cast<RecordingHost*>(example::UserDataOf(code, param, third));
    if (host != currentHost || host == nullptr) {
        std::abort();  // The library lost the user data.
    }
    const std::string line = CallbackLine(code, param, third);
    // Logged before the check for repeats, so that questions beyond the limit show up in the
    // record as well.
    host->m_record << "  " << line << '\n';
    // A question beyond the limit is neither kept nor answered through the manager; a plain 0 goes
    // back.
    if (host->IsRepeated(code, param, line)) {
        return 0;
    }
    host->Keep(code, param, third);
    return host->Answer(code, param, third);
}

bool RecordingHost::IsRepeated(std::uint32_t code, const void* param, const std::string& line) {
    // With param 1, LocateFile and MediaSource report a file that is there, which many clips may share.
    const bool isQuestion =
        code == HostCallback_MediaMissing ||
        ((code == HostCallback_LocateFile || code == HostCallback_MediaSource) && param == nullptr);
    // m_repeats counts the askings after the first, and the whole callback line must match. Any
    // other callback in between, or a question about another file, sets it back to 0.
    m_repeats = isQuestion && line == m_lastQuestion ? m_repeats + 1 : 0;
    m_lastQuestion = isQuestion ? line : std::string();
    // The 20th asking in a row has m_repeats at 19, which writes the note once through ==, while
    // the >= below keeps refusing from then on.
    if (m_repeats + 1 == kPatience) {
        m_record << "    asked " << static_cast<long long>(kPatience)
                 << " times in a row; answered 0 from now on\n";
    }
    return m_repeats + 1 >= kPatience;
}

void RecordingHost::Keep(std::uint32_t code, void* param, void* third) {
    switch (code) {
        case HostCallback_ProjectType:
            m_projectType = reinterpret_cast<std::uintptr_t>(param);
            break;
        case HostCallback_ProjectInformation:
            m_information = As<ORVI_PROJECT_INFO>(param);
            break;
        case HostCallback_MediaSource:
        case HostCallback_ExtraMedia:
            // MediaSource with a null param is a question about a file and holds nothing to keep;
            // with a param it reports a medium, as ExtraMedia does in any case.
            if (code == HostCallback_ExtraMedia || param != nullptr) {
                const auto& entry = As<ORVI_MEDIA_ENTRY>(third);
                m_media.push_back({entry, {}, {}});
                if (entry.pNames != nullptr) {
                    // The copied entry still points at the caller's arrays, so their elements are
                    // copied into vectors that this host owns. Save points the entry at those.
                    m_media.back().names.assign(entry.pNames, entry.pNames + entry.nNameCount);
                }
                if (entry.pScenes != nullptr) {
                    m_media.back().scenes.assign(entry.pScenes, entry.pScenes + entry.nSceneCount);
                }
            }
            break;
        case HostCallback_ChapterPoint:
            m_chapterPoints.push_back(As<ORVI_CHAPTER_POINT>(param));
            break;
        case HostCallback_PlaylistPoint:
            m_playlistPoints.push_back(As<ORVI_PLAYLIST_POINT>(param));
            break;
        case HostCallback_InfoBuffer: {
            std::uint32_t size = 0;
            // Asked twice: the null buffer fetches only the size, and the second call fills the
            // bytes. The map goes by kind, so a later notice of the same kind replaces the earlier
            // bytes.
            m_manager->GetInfoBuffer(nullptr, &size);
            std::vector<std::uint8_t>& bytes = m_infoBuffers[As<InfoBufferNotice>(param).dwKind];
            bytes.resize(size);
            m_manager->GetInfoBuffer(bytes.data(), &size);
            m_record << "    " << static_cast<long long>(size) << " bytes\n";
            break;
        }
        case HostCallback_CollectFolder:
            // A null param resets the folder, and Collect then places files directly in the
            // package.
            m_collectFolder = param != nullptr ? fs::path(static_cast<const char16_t*>(param)) : fs::path();
            break;
        default:
            break;
    }
}

std::uint32_t RecordingHost::Answer(std::uint32_t code, void* param, void* third) {
    switch (code) {
        case HostCallback_MediaMissing:
            return AnswerMissing(As<ORVI_MEDIA_ENTRY>(third).szPath, false);
        case HostCallback_LocateFile:
            if (param != nullptr) {
                // Here the file was found; every answer but Decline accepts it.
                return m_answers == Answers::Decline ? 0 : 1;
            }
            return AnswerMissing(As<MediaFileQuery>(third).szPath, false);
        case HostCallback_MediaSource:
            // After the check it reports a medium, which needs no second look; in a convert it is missing.
            return param != nullptr ? 0 : AnswerMissing(As<ORVI_MEDIA_ENTRY>(third).szPath, true);
        case HostCallback_ExtraMedia:
        case HostCallback_CollectFolder:
            return 0;
        case HostCallback_CollectAllFiles:
            *static_cast<std::uint32_t*>(param) = m_package ? 1 : 0;
            return 1;
        case HostCallback_RelinkFile:
        case HostCallback_RelinkMediaFile:
            // Without a package the file is accepted where it is; PackInto is what makes the host
            // copy.
            return m_package ? Collect(*m_package, static_cast<const char16_t*>(param)) : 1;
        default:
            return 1;
    }
}

std::uint32_t RecordingHost::AnswerMissing(const char16_t* path, bool inConversion) {
    // In a convert, 1 has the file looked at again after the answer; in a load, 0 ends the question.
    const std::uint32_t answered = inConversion ? 1 : 0;
    const auto answer = [&](LocateAction action, const std::u16string& given) {
        const HRESULT result = m_manager->AnswerLocateRequest(action, given.c_str());
        m_record << "    AnswerLocateRequest " << static_cast<long long>(action) << " \"" << Utf8(given.c_str())
                 << "\" = " << Hex(static_cast<std::uint32_t>(result)) << '\n';
    };
    switch (m_answers) {
        case Answers::Friendly:
        case Answers::Decline:
            // No AnswerLocateRequest is made here, not even in a convert, so the return value is
            // the whole answer.
            return 0;
        case Answers::Yes:
            return 1;
        case Answers::Skip:
            answer(Locate_Skip, u"");
            return answered;
        case Answers::SkipAll:
            answer(Locate_SkipAll, u"");
            return answered;
        case Answers::Relink: {
            const std::u16string moved = Moved(path);
            // An unchanged path means it has no media folder. The existence check uses the local
            // path, while the answer below gives the library the path in its stored form.
            if (moved == path || !fs::exists(NativeOf(moved))) {
                answer(Locate_Skip, u"");  // It is nowhere.
                return answered;
            }
            answer(Locate_UsePath, moved);
            return 1;
        }
    }
    return 0;
}

std::uint32_t RecordingHost::Collect(const fs::path& package, const char16_t* path) {
    const fs::path source = NativeOf(path);
    std::error_code error;
    // Checked with an error code so that a missing source is recorded and refused; the copy below
    // throws on failure.
    if (!fs::is_regular_file(source, error)) {
        m_record << "    no such file; answered 0\n";
        return 0;
    }
    // Only the file name of the source is kept, below the last folder the library announced. The
    // path stays relative, since it is used both below the package and as the answer to the
    // library.
    const fs::path relative = (m_collectFolder / source.filename()).generic_string();
    fs::create_directories((package / relative).parent_path());
    // With skip_existing a file handed over a second time keeps its first copy; without it,
    // copy_file would throw.
    fs::copy_file(source, package / relative, fs::copy_options::skip_existing);
    const HRESULT result = m_manager->SetRelinkedPath(relative.u16string().c_str());
    m_record << "    copied to \"" << relative.generic_string()
             << "\"; SetRelinkedPath = " << Hex(static_cast<std::uint32_t>(result)) << '\n';
    return 1;
}

void RecordingHost::Result(std::string_view operation, HRESULT result) {
    // The cast keeps the bits of a failed, negative HRESULT, so it isn't sign-extended on the way
    // to hex.
    m_record << operation << " = " << Hex(static_cast<std::uint32_t>(result)) << '\n';
}

void RecordingHost::WriteEngine() {
    m_record << "engine calls\n";
    for (const std::string& line : standin::Calls().EngineLines()) {
        m_record << "  " << line << '\n';
    }
    for (const std::string& line : standin::Calls().Lines({"MediaInfo.Open"})) {
        m_record << "  " << line << '\n';
    }
    m_record << "engine\n" << EngineText(m_engine);
}

HRESULT RecordingHost::LoadFile(const fs::path& project) {
    m_record << "\n## LoadProject " << project.string() << '\n';
    standin::Calls().Record();
    const HRESULT result = m_manager->LoadProject(WidePath(project).c_str(), 0, FrameRate_25);
    Result("LoadProject", result);
    WriteEngine();
    return result;
}

HRESULT RecordingHost::LoadText(std::string_view utf8) {
    m_record << "\n## LoadProjectText\n";
    const std::u16string text = Wide(utf8);
    // Recording starts just before the load, so that WriteEngine afterwards has this load's calls
    // to list.
    standin::Calls().Record();
    const HRESULT result = m_manager->LoadProjectText(
        text.c_str(), static_cast<std::uint32_t>(text.size() * sizeof(char16_t)), 0, FrameRate_25);
    Result("LoadProjectText", result);
    WriteEngine();
    return result;
}

void RecordingHost::Save(const fs::path& file) {
    m_record << "\n## Save " << file.string() << '\n';
    m_manager->ResetProject();
    for (const KeptMedium& kept : m_media) {
        ORVI_MEDIA_ENTRY entry = kept.entry;
        // Set on a local copy, so the kept medium stays as it was. The counts in the entry fit the
        // vectors, as Keep copied exactly that many elements.
        entry.pNames = kept.names.data();
        entry.pScenes = kept.scenes.data();
        Result("AddMediaSource " + Utf8(entry.szPath), m_manager->AddMediaSource(&entry));
    }
    // A project without a date gets the time of its capture.
    const std::time_t started = std::time(nullptr);
    standin::Calls().Record();
    // m_projectType is Timeline until a load reports otherwise, so a save without that report
    // makes a normal project.
    if (m_projectType == ProjectType_Legacy) {
        Result("NewLegacyProject", m_manager->NewLegacyProject());
    } else {
        Result("NewProject", m_manager->NewProject());
    }
    if (m_information) {
        Result("SetProjectInformation", m_manager->SetProjectInformation(&*m_information));
    }
    for (const ORVI_CHAPTER_POINT& point : m_chapterPoints) {
        Result("AddChapterPoint", m_manager->AddChapterPoint(&point));
    }
    for (const ORVI_PLAYLIST_POINT& point : m_playlistPoints) {
        Result("AddPlaylistPoint", m_manager->AddPlaylistPoint(&point));
    }
    for (const auto& [kind, bytes] : m_infoBuffers) {
        Result("SetInfoBuffer " + std::to_string(kind),
               m_manager->SetInfoBuffer(bytes.data(), static_cast<std::uint32_t>(bytes.size()), kind));
    }
    Result("SaveProjectFile", m_manager->SaveProjectFile(WidePath(file).c_str()));
    // The save may run over a change of second, so each second from start to now is hidden: a
    // start at 100 and an end at 102 cover 100, 101 and 102. This has to happen before the text is
    // written and hashed below, or the record would differ from run to run.
    for (std::time_t second = started; second <= std::time(nullptr); ++second) {
        m_record.Hide(DateText(second), "$NOW");
    }
    m_record << "engine calls\n";
    for (const std::string& line : standin::Calls().EngineLines()) {
        m_record << "  " << line << '\n';
    }
    m_record << "saved\n";
    WriteProjectText(m_record, ReadFile(file));
}

std::string RecordingHost::TakeText(const std::function<HRESULT(char16_t**, std::uint32_t*)>& operation) {
    char16_t* text = nullptr;
    std::uint32_t bytes = 0;
    const HRESULT result = operation(&text, &bytes);
    // The library's text comes from malloc as far as this host is concerned: it is released with
    // free, also when the conversion below throws. A null pointer is fine.
    const std::unique_ptr<char16_t, decltype(&std::free)> owner(text, &std::free);
    std::string utf8 =
        text != nullptr ? standin::ToUtf8(std::u16string_view(text, bytes / sizeof(char16_t))) : "";
    Result("result", result);
    m_record << "text\n";
    WriteProjectText(m_record, utf8);
    return utf8;
}

std::string RecordingHost::Convert(std::string_view name, ConvertOperation operation, std::string_view utf8) {
    m_record << "\n## " << name << '\n';
    const std::u16string text = Wide(utf8);
    // Capturing by reference is sound because TakeText calls the lambda before it returns, while
    // text still exists.
    return TakeText([&](char16_t** out, std::uint32_t* bytes) {
        return (*m_manager.*operation)(text.c_str(), static_cast<std::uint32_t>(text.size() * sizeof(char16_t)),
                                       out, bytes);
    });
}

std::string RecordingHost::Pack(std::string_view utf8, bool pack) {
    m_record << "\n## ConvertProjectXml " << (pack ? "packed" : "unpacked") << '\n';
    const std::u16string text = Wide(utf8);
    return TakeText([&](char16_t** out, std::uint32_t* bytes) {
        return m_manager->ConvertProjectXml(
            pack, text.c_str(), static_cast<std::uint32_t>(text.size() * sizeof(char16_t)), out, bytes);
    });
}

}  // namespace orvi::compare
