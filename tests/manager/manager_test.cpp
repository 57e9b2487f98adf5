#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>

#include <gmock/gmock.h>
#include <sys/mman.h>
#include <unistd.h>

#include "base/unicode.h"
#include "media/clip_pieces.h"
#include "standin/engine/call_log.h"
#include "standin/engine/media_table.h"
#include "support/project_xml.h"
#include "support/test_host.h"

namespace orvi::test {
namespace {

using testing::ElementsAre;

/// A copy of a text, without a terminator, whose last unit is the last of readable memory: reading one unit
/// further faults.
class TextBeforeAGuardPage {
public:
    // The text must fit in one page, because `m_text` is found by counting back from the start of
    // the second page. With pages of 4096 bytes, 259 units take 518 bytes and start at byte 3578,
    // so the unit after the last lies in the guard page.
    explicit TextBeforeAGuardPage(TextView text) : m_pageSize(static_cast<std::size_t>(sysconf(_SC_PAGESIZE))) {
        void* pages = mmap(nullptr, 2 * m_pageSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (pages == MAP_FAILED) {
            throw std::runtime_error("no pages");
        }
        m_pages = static_cast<char*>(pages);
        if (mprotect(m_pages + m_pageSize, m_pageSize, PROT_NONE) != 0) {
            throw std::runtime_error("no guard page");
        }
        m_text = reinterpret_cast<char16_t*>(m_pages + m_pageSize) - text.size();
        std::ranges::copy(text, m_text);
    }
    // The destructor unmaps the pages, so a copy would unmap them a second time.
    TextBeforeAGuardPage(const TextBeforeAGuardPage&) = delete;
    TextBeforeAGuardPage& operator=(const TextBeforeAGuardPage&) = delete;
    ~TextBeforeAGuardPage() { munmap(m_pages, 2 * m_pageSize); }

    const char16_t* get() const { return m_text; }

private:
    std::size_t m_pageSize;
    char* m_pages = nullptr;
    char16_t* m_text = nullptr;
};

TEST(Manager, TwoManagersShareNothing) {
    TestHost host;
    CORVIMgr* other = GetORVIMgrV2(nullptr, nullptr, nullptr);
    ASSERT_EQ(host.LoadInfo(ProjectXml{.information = "ASPECTRATIO='21:9' TEMPLATESCRIPT='mine'"}), S_OK);
    // Drops what the load above reported, so that the check for no codes below sees only what the
    // calls on `other` cause.
    host.reports = {};

    std::uint32_t x = 0;
    std::uint32_t y = 0;
    char16_t* script = nullptr;
    const Text text = u"<PROJECT PROJECT_TYPE='0'/>";
    // The first manager has loaded 21:9, so a shared ratio would give 21 here instead of 16.
    other->GetAspectRatio(&x, &y);
    other->GetTemplateScript(&script);
    EXPECT_EQ(x, 16U);
    EXPECT_EQ(script, nullptr);
    EXPECT_EQ(other->NewProject(), E_FAIL);
    EXPECT_EQ(other->LoadProjectInfo(text.c_str(), 1000), S_OK);
    EXPECT_TRUE(host.Codes().empty());

    ReleaseORVIMgr(other);
    host->GetTemplateScript(&script);
    EXPECT_EQ(ViewOf(script), u"mine");
}

// The sanitizers' leak check is what judges this.
TEST(Manager, TenThousandComeAndGo) {
    const TestHost keepsTheModulesLoaded;
    for (int i = 0; i < 10'000; ++i) {
        CORVIMgr* manager = GetORVIMgrV2(nullptr, nullptr, u"a text for the media-information object");
        ASSERT_NE(manager, nullptr);
        ASSERT_EQ(manager->NewLegacyProject(), S_OK);
        ReleaseORVIMgr(manager);
    }
}

TEST(Manager, AThrowingHostFailsOneOperationOnly) {
    TestHost host;
    host.On(HostCallback_ProjectInformation, [](void*, void*) -> std::uint32_t { throw std::bad_alloc(); });
    EXPECT_EQ(host.LoadText(ProjectXml{}), E_OUTOFMEMORY);
    EXPECT_EQ(host.engine.mode, 1U);

    // An int has no std::exception base, so a handler for that type alone would let it through.
    host.On(HostCallback_ProjectInformation, [](void*, void*) -> std::uint32_t { throw 7; });
    EXPECT_EQ(host.LoadTextToTimeline(ProjectXml{}, 0), E_FAIL);
    EXPECT_EQ(host.engine.mode, 1U);

    // The same manager takes a good text after two loads that broke off, so neither failure left
    // it unusable.
    host.Answer(HostCallback_ProjectInformation, 1);
    EXPECT_EQ(host.LoadText(ProjectXml{}), S_OK);
}

TEST(Manager, FieldsWithoutATerminatorAreReadNoFurther) {
    TestHost host;
    ORVI_MEDIA_ENTRY entry{.dwType = MediaEntry_Video, .nNameCount = 5, .nSceneCount = 5};
    std::ranges::fill(entry.szPath, u'p');
    std::ranges::fill(entry.szDisplayName, u'n');
    ORVI_PROJECT_INFO info;
    std::ranges::fill(info.szProject, u't');
    WriteField(info.szAuthor, u"author");

    ASSERT_EQ(host->AddMediaSource(&entry), S_OK);
    ASSERT_EQ(host->NewLegacyProject(), S_OK);
    ASSERT_EQ(host->SetProjectInformation(&info), S_OK);

    const SavedXml saved = host.GetText().Xml();
    // The limits differ: the path comes back with 259 units, the project name with 260.
    EXPECT_EQ(saved.Value("LIBRARY/VIDEOSLOT/VIDEOOBJECT/@SRC"), std::string(259, 'p'));
    EXPECT_EQ(saved.Value("INFORMATION/@PROJECT"), std::string(260, 't'));
}

// Each operation hands the text to the host, the engine or a module, which tell what the field held.
TEST(Manager, TextsThatFillAFieldNeedNoTerminator) {
    struct Case {
        const char* operation;
        std::function<std::string(TestHost&, ModuleStandins&, const char16_t*)> storedText;
    };
    const Case cases[] = {
        {"AnswerLocateRequest",
         [](TestHost& host, ModuleStandins&, const char16_t* text) {
             // The request is answered from inside the callback that asks. The lambda holds `host`
             // and `text` by reference, so the conversion has to run before this function returns.
             host.On(HostCallback_MediaSource, [&](void*, void*) {
                 host->AnswerLocateRequest(Locate_UsePath, text);
                 return 1U;
             });
             const ProjectXml project{.library = VideoObjectXml(0, u"/gone/a.mp4")};
             return host.Convert(&CORVIMgr::ReloadProjectFromXml, project)
                 .Xml()
                 .Value("LIBRARY/VIDEOSLOT/VIDEOOBJECT/@SRC");
         }},
        {"SetSlideShowPath",
         [](TestHost& host, ModuleStandins& modules, const char16_t* text) {
             host->SetSlideShowPath(text);
             AnswerWith(host, HostCallback_LocateFile, Locate_UsePath, host.sandbox.Write("a.jpg"));
             const std::string userData = ExtraDataXml(PathParamXml(kEntryFile, u"/gone/a.jpg") +
                                                       SlideShowXml(ScriptBytes({u"slide /gone/a.jpg"})));
             const ProjectXml project{
                 .tracks = TrackXml(kVideoTrack, TemplateClipXml(kStyleType, ScriptBytes({}), userData))};
             EXPECT_EQ(host.Convert(&CORVIMgr::ReloadProjectFromXml, project).result, S_OK);
             // A recorded call reads as the method name, a space and the argument. Without such a
             // call the empty string is returned and the comparison fails.
             for (const std::string& call : modules.Calls(kSlideModule)) {
                 if (call.starts_with("SetSlideShowPath ")) {
                     return call.substr(call.find(' ') + 1);
                 }
             }
             return std::string();
         }},
        {"SetRegistryPath",
         [](TestHost& host, ModuleStandins&, const char16_t* text) {
             const HKEY root = HKEY_CURRENT_USER;
             // Cleared so that a location from an earlier case cannot pass for this one; if the
             // load sets none, `value()` throws.
             standin::Media().registryLocation.reset();
             EXPECT_EQ(host->SetRegistryPath(&root, text, 259, 0), S_OK);
             EXPECT_EQ(host.LoadText(ProjectXml{.library = VideoObjectXml(0, host.sandbox.Write("a.mp4"))}),
                       S_OK);
             return ToUtf8(standin::Media().registryLocation.value().path);
         }},
    };
    // At 259 units the text has no room left for a terminator, and looking for one at unit 260
    // would fault. At 300 the rest is cut, so both lengths leave 259.
    for (const std::size_t length : {259, 300}) {
        const TextBeforeAGuardPage text(Text(length, u'a'));
        for (const auto& [operation, storedText] : cases) {
            TestHost host;
            ModuleStandins modules{host.sandbox};
            EXPECT_EQ(storedText(host, modules, text.get()), std::string(259, 'a'))
                << operation << " " << length;
        }
    }
}

TEST(Manager, TheMediaInformationObjectGetsTheTextAndTheLocation) {
    TestHost host;
    host.Restart(u"licence");
    const HKEY root = HKEY_CURRENT_USER;
    ASSERT_EQ(host->SetRegistryPath(&root, u"Software\\Host", 5, 2), S_OK);
    ASSERT_EQ(host.LoadText(ProjectXml{.library = VideoObjectXml(0, host.sandbox.Write("a.mp4"))}), S_OK);

    EXPECT_EQ(standin::Media().hostText, u"licence");
    EXPECT_EQ(standin::Media().registryLocation, (standin::RegistryLocation{root, u"Software\\Host", 5, 2}));
}

TEST(Manager, AnEmptyBaseFolderIsStoredAndNullIsNot) {
    TestHost host;
    const ProjectXml project{.library = VideoObjectXml(0, u"/old/a.mp4")};
    const auto relocated = [&] {
        return host.Convert(project).Xml().Values("LIBRARY/VIDEOSLOT/VIDEOOBJECT/@SRC");
    };

    EXPECT_EQ(host->SetBaseFolder(u"/new/"), S_OK);
    EXPECT_EQ(host->SetBaseFolder(nullptr), E_FAIL);
    EXPECT_THAT(relocated(), ElementsAre("/new/a.mp4"));
    // An empty folder returns the same E_FAIL as null but does replace `/new/`, so the path
    // becomes the bare `a.mp4`.
    EXPECT_EQ(host->SetBaseFolder(u""), E_FAIL);
    EXPECT_THAT(relocated(), ElementsAre("a.mp4"));
}

}  // namespace
}  // namespace orvi::test
