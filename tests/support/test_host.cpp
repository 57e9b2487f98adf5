/*
 * Plays the host application towards the manager under test. Calls to the manager lead back into
 * the static Callback, which finds the host concerned, records the call in `reports` and then
 * answers it with the test's handler or a default. Tests look at the reports afterwards through
 * the query methods. The list of living hosts is shared by all of them, and a host must be in it
 * for as long as its manager can call back.
 */
#include "support/test_host.h"

#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>

#include "base/unicode.h"

namespace orvi::test {
namespace {

// `HostCallback_ProjectSaved` comes without user data; it goes to the youngest host.
std::vector<TestHost*> livingHosts;

/// A project text as the manager takes it.
struct WideText {
    // Data points into this object, so it must outlive the call that it is passed to; the callers
    // keep it in a local variable.
    explicit WideText(std::string_view utf8) : text(FromUtf8(utf8)) {}

    const char16_t* Data() const { return text.c_str(); }
    // The size is in bytes and leaves out the terminator: 10 ASCII characters give 20.
    std::uint32_t Bytes() const { return static_cast<std::uint32_t>(text.size() * sizeof(char16_t)); }

    Text text;
};

// Runs an operation that hands out a text through two pointers, and takes ownership of that text,
// whatever the result code is. A null text becomes an empty string.
template <class Operation>
TextResult TakeText(Operation operation) {
    char16_t* text = nullptr;
    std::uint32_t bytes = 0;
    const HRESULT result = operation(&text, &bytes);
    // Takes the buffer before the conversion below, so it is freed even if that throws.
    const std::unique_ptr<char16_t, decltype(&std::free)> owner(text, &std::free);
    return {result, text != nullptr ? ToUtf8(text) : std::string()};
}

// The cast is unchecked: the caller must choose the record that belongs to the callback code, and
// the reference is good only as long as the record it points to.
template <class Record>
const Record& As(const void* pointer) {
    return *static_cast<const Record*>(pointer);
}

std::string TextAt(const void* pointer) {
    return pointer != nullptr ? ToUtf8(static_cast<const char16_t*>(pointer)) : std::string();
}

// Where the user data is depends on the code: in the record behind `third`, in the one behind
// `param`, or `third` itself. The result is only a candidate until Callback has found it among the
// living hosts.
TestHost* HostOf(HostCallbackCode code, void* param, void* third) {
    switch (code) {
        case HostCallback_MediaSource:
        case HostCallback_ExtraMedia:
        case HostCallback_MediaMissing:
            return static_cast<TestHost*>(As<ORVI_MEDIA_ENTRY>(third).pUserData);
        case HostCallback_LocateFile:
            return static_cast<TestHost*>(As<MediaFileQuery>(third).pUserData);
        case HostCallback_ImageCopied:
            return static_cast<TestHost*>(As<ImageCopyNotice>(param).pUserData);
        case HostCallback_ProjectSaved:
            // New hosts are added at the end, so the last one is the youngest.
            return livingHosts.back();
        default:
            return static_cast<TestHost*>(third);
    }
}

std::uint32_t FriendlyAnswer(HostCallbackCode code, void* param) {
    // A null `param` marks the query for a missing file. LocateFile is thus answered with 0 for
    // null and 1 otherwise, while MediaMissing gets 0 in either case.
    const bool asksForMissingFile =
        code == HostCallback_MediaMissing ||
        ((code == HostCallback_MediaSource || code == HostCallback_LocateFile) && param == nullptr);
    return asksForMissingFile ? 0 : 1;
}

ReportedMedium CopyOf(const ORVI_MEDIA_ENTRY& entry) {
    ReportedMedium medium{entry};
    if (entry.pNames != nullptr) {
        medium.names.assign(entry.pNames, entry.pNames + entry.nNameCount);
    }
    if (entry.pScenes != nullptr) {
        medium.scenes.assign(entry.pScenes, entry.pScenes + entry.nSceneCount);
    }
    // The arrays now live in the vectors. Clearing the pointers keeps the stored entry from
    // referring to memory of the caller; HandBackMedia sets them again.
    medium.entry.pNames = nullptr;
    medium.entry.pScenes = nullptr;
    return medium;
}

}  // namespace

TestHost::TestHost() {
    // The host joins the list before Restart, so a callback during the setup already finds it.
    livingHosts.push_back(this);
    Restart();
}

TestHost::~TestHost() {
    // The manager goes first: callbacks during its release still find this host in the list, and
    // its reference to the engine must be gone before the count is checked.
    ReleaseManager();
    std::erase(livingHosts, this);
    EXPECT_EQ(engine.References(), 1U) << "a reference to the engine was not released";
}

// Replaces only the manager. The engine, the handlers and the reports so far stay, so calls to the
// new manager add to the old reports.
void TestHost::Restart(const char16_t* mediaInfoText) {
    ReleaseManager();
    m_manager = mediaInfoText != nullptr ? GetORVIMgrV2(nullptr, &standin::kMediaInfoClass, mediaInfoText)
                                         : GetORVIMgr(nullptr, &standin::kMediaInfoClass);
    m_manager->SetEngine(&engine);
    m_manager->SetCallback(&Callback, this);
}

void TestHost::ReleaseManager() {
    ReleaseORVIMgr(std::exchange(m_manager, nullptr));
}

void TestHost::Answer(HostCallbackCode code, std::uint32_t answer) {
    On(code, [answer](void* /*param*/, void* /*third*/) { return answer; });
}

std::uint32_t TestHost::Callback(std::uint32_t number, void* param, void* third) {
    const auto code = static_cast<HostCallbackCode>(number);
    TestHost* host = HostOf(code, param, third);
    // The pointer is compared with the living hosts before it is used, so wrong user data fails
    // the test instead of being followed. Such a call is not recorded and gets 0.
    if (std::ranges::count(livingHosts, host) == 0) {
        ADD_FAILURE() << "callback " << number << " came without the user data";
        return 0;
    }
    // Recorded before the handler runs, so the report shows the data as it came, and the handler
    // can already see its own call.
    host->reports.calls.push_back(host->Record(code, param, third));
    const auto handler = host->m_handlers.find(code);
    return handler != host->m_handlers.end() ? handler->second(param, third) : FriendlyAnswer(code, param);
}

HostCall TestHost::Record(HostCallbackCode code, void* param, void* third) {
    // Some codes carry a number in the pointer itself; for those it must not be followed.
    const auto number = static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(param));
    switch (code) {
        case HostCallback_MediaSource:
            // Only MediaSource and ExtraMedia add to the media that HandBackMedia returns. The
            // fallthrough gives MediaSource the same call record as MediaMissing, with the path as
            // its text.
            reports.media.push_back(CopyOf(As<ORVI_MEDIA_ENTRY>(third)));
            [[fallthrough]];
        case HostCallback_MediaMissing:
            return {code, number, TextAt(As<ORVI_MEDIA_ENTRY>(third).szPath)};
        case HostCallback_ExtraMedia:
            reports.media.push_back(CopyOf(As<ORVI_MEDIA_ENTRY>(third)));
            return {code, number, TextAt(As<ORVI_MEDIA_ENTRY>(third).szDisplayName)};
        case HostCallback_LocateFile:
            return {code, number, TextAt(reports.fileQueries.emplace_back(As<MediaFileQuery>(third)).szPath)};
        case HostCallback_ChapterPoint: {
            const auto& point = reports.chapterPoints.emplace_back(As<ORVI_CHAPTER_POINT>(param));
            return {code, point.cnsStart, TextAt(point.szAlias)};
        }
        case HostCallback_PlaylistPoint:
            return {code, reports.playlistPoints.emplace_back(As<ORVI_PLAYLIST_POINT>(param)).cnsStart};
        case HostCallback_ProjectInformation:
            // Keeps the latest information only. InformationRead shares the call record below but
            // leaves this field alone.
            reports.information = As<ORVI_PROJECT_INFO>(param);
            [[fallthrough]];
        case HostCallback_InformationRead:
            return {code, 0, TextAt(As<ORVI_PROJECT_INFO>(param).szProject)};
        case HostCallback_TemplateInfo:
            return {code, As<TemplateInfo>(param).dwPosition, TextAt(As<TemplateInfo>(param).szAlias)};
        case HostCallback_ImageCopied:
            return {code, 0, TextAt(As<ImageCopyNotice>(param).szCopy)};
        case HostCallback_Notice:
            return {code, As<HostNotice>(param).dwKind, TextAt(As<HostNotice>(param).szText)};
        case HostCallback_ClipRejected:
            return {code, reports.rejectedClips.emplace_back(As<RejectedClip>(param)).dwReason};
        case HostCallback_InfoBuffer:
            // The buffer is fetched while the callback is still running.
            FetchInfoBuffer(As<InfoBufferNotice>(param).dwKind);
            return {code, As<InfoBufferNotice>(param).dwKind};
        case HostCallback_RelinkFile:
        case HostCallback_RelinkMediaFile:
        case HostCallback_UsedMediaFile:
        case HostCallback_CollectFolder:
        case HostCallback_XmlError:
            return {code, 0, TextAt(param)};
        case HostCallback_MaskFile:
        case HostCallback_QueryCollectFolder:
            // Here `param` points to a string object, whereas in the group above it points to the
            // characters; a new code must go into the right group.
            return {code, 0, ToUtf8(As<std::u16string>(param))};
        case HostCallback_CollectAllFiles:
        case HostCallback_FramePrecision:
            // A pointer to a number, unlike the default case, where the pointer is the number.
            return {code, As<std::uint32_t>(param)};
        default:
            return {code, number};
    }
}

void TestHost::FetchInfoBuffer(std::uint32_t kind) {
    std::uint32_t size = 0;
    // The first call, without a buffer, asks for the size, and the second fills the string. A
    // later buffer of the same kind replaces the earlier one.
    m_manager->GetInfoBuffer(nullptr, &size);
    std::string& bytes = reports.infoBuffers[kind];
    bytes.resize(size);
    m_manager->GetInfoBuffer(reinterpret_cast<std::uint8_t*>(bytes.data()), &size);
}

std::vector<HostCallbackCode> TestHost::Codes() const {
    std::vector<HostCallbackCode> codes;
    std::ranges::transform(reports.calls, std::back_inserter(codes), &HostCall::code);
    return codes;
}

std::vector<HostCall> TestHost::CallsOf(HostCallbackCode code) const {
    std::vector<HostCall> calls;
    std::ranges::copy_if(reports.calls, std::back_inserter(calls),
                         [code](const HostCall& call) { return call.code == code; });
    return calls;
}

std::vector<std::string> TestHost::TextsOf(HostCallbackCode code) const {
    std::vector<std::string> texts;
    std::ranges::transform(CallsOf(code), std::back_inserter(texts), &HostCall::text);
    return texts;
}

std::vector<std::string> TestHost::Notices(HostNoticeKind kind) const {
    std::vector<std::string> texts;
    for (const HostCall& call : CallsOf(HostCallback_Notice)) {
        // Record puts the kind of a notice into `number`.
        if (call.number == kind) {
            texts.push_back(call.text);
        }
    }
    return texts;
}

HRESULT TestHost::LoadText(std::string_view xml, std::optional<FrameRateCode> snapTo) {
    const WideText text(xml);
    // Without `snapTo`, the flag is false and the 25 merely fills the last argument.
    return m_manager->LoadProjectText(text.Data(), text.Bytes(), snapTo.has_value(),
                                      snapTo.value_or(FrameRate_25));
}

HRESULT TestHost::LoadFile(const Text& path, std::optional<FrameRateCode> snapTo) {
    return m_manager->LoadProject(path.c_str(), snapTo.has_value(), snapTo.value_or(FrameRate_25));
}

HRESULT TestHost::LoadTextToTimeline(std::string_view xml, std::uint32_t timeline) {
    const WideText text(xml);
    return m_manager->LoadProjectTextToTimeline(text.Data(), text.Bytes(), timeline);
}

HRESULT TestHost::LoadInfo(std::string_view xml) {
    const WideText text(xml);
    return m_manager->LoadProjectInfo(text.Data(), text.Bytes());
}

void TestHost::HandBackMedia() {
    for (const ReportedMedium& medium : reports.media) {
        // Works on a copy, so the stored entry keeps its null pointers; the vectors outlive the
        // call.
        ORVI_MEDIA_ENTRY entry = medium.entry;
        entry.pNames = medium.names.data();
        entry.pScenes = medium.scenes.data();
        EXPECT_EQ(m_manager->AddMediaSource(&entry), S_OK);
    }
}

TextResult TestHost::GetText() {
    return TakeText([&](char16_t** out, std::uint32_t* bytes) { return m_manager->GetProjectXml(out, bytes); });
}

std::string TestHost::SaveText() {
    // Unlike GetText, this calls NewProject before it fetches the text. A failure is reported but
    // does not stop the test, so the result may be empty.
    EXPECT_EQ(m_manager->NewProject(), S_OK);
    TextResult saved = GetText();
    EXPECT_EQ(saved.result, S_OK);
    // A member of a local variable is not moved by itself, hence the explicit move.
    return std::move(saved.text);
}

TextResult TestHost::Convert(std::string_view xml, bool pack) {
    const WideText text(xml);
    return TakeText([&](char16_t** out, std::uint32_t* bytes) {
        return m_manager->ConvertProjectXml(pack, text.Data(), text.Bytes(), out, bytes);
    });
}

TextResult TestHost::Convert(ConvertOperation operation, std::string_view xml) {
    const WideText text(xml);
    return TakeText([&](char16_t** out, std::uint32_t* bytes) {
        // The member pointer lets one function serve all converters with these parameters.
        return (m_manager->*operation)(text.Data(), text.Bytes(), out, bytes);
    });
}

std::vector<std::string> DescribeRejectedClips(const HostReports& reports) {
    static constexpr const char* kReasons[] = {"refused", "not built", "source refused"};
    std::vector<std::string> lines;
    for (const RejectedClip& clip : reports.rejectedClips) {
        // The reason is an index into `kReasons`, so it must be 0, 1 or 2, and a new reason needs
        // its text there. The division drops fractions: reason 1 on track 1 of timeline 0 at 3.5 s
        // gives "not built: timeline 0, track 1, 3 s".
        lines.push_back(std::string(kReasons[clip.dwReason]) + ": timeline " + std::to_string(clip.dwTimeline) +
                        ", track " + std::to_string(clip.dwTrack) + ", " +
                        std::to_string(clip.cnsStart / kSecond) + " s");
    }
    return lines;
}

}  // namespace orvi::test
