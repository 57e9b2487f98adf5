#include <string>

#include <gmock/gmock.h>

#include "base/unicode.h"
#include "standin/engine/call_log.h"
#include "support/project_xml.h"
#include "support/test_host.h"

namespace orvi::test {
namespace {

using testing::ElementsAre;

constexpr TestHost::ConvertOperation kConverts[] = {&CORVIMgr::ReloadProjectFromXml, &CORVIMgr::FixUpProjectXml,
                                                    &CORVIMgr::RelocateProjectXml};

TEST(Convert, ATextThatIsRefusedGivesNoText) {
    TestHost host;
    for (const std::string& text : {std::string("<PROJECT"), ProjectXml{.version = "1601"}.ToString()}) {
        std::vector<TextResult> results = {host.Convert(text)};
        for (const auto operation : kConverts) {
            results.push_back(host.Convert(operation, text));
        }
        for (const TextResult& result : results) {
            EXPECT_EQ(result.result, E_FAIL);
            EXPECT_EQ(result.text, "");
        }
    }
}

TEST(Convert, KeepsTheVersionAndTheHostsDataAndNeverCallsTheEngine) {
    TestHost host;
    const ProjectXml project{.version = "0650",
                             .information = "AUTHOR='me'",
                             .library = "<SUBFOLDERSLOT><SUBFOLDEROBJECT ID='3' NAME='trip'/></SUBFOLDERSLOT>",
                             .title = "<CHAPTER><ENTRYPOINT START='7'/></CHAPTER>"};
    standin::Calls().Record();

    for (const auto operation : kConverts) {
        const SavedXml converted = host.Convert(operation, project).Xml();
        EXPECT_EQ(converted.Value("@VERSION"), "650");
        EXPECT_EQ(converted.Value("INFORMATION/@AUTHOR"), "me");
        EXPECT_EQ(converted.Value("TITLE/CHAPTER/ENTRYPOINT/@START"), "7");
        EXPECT_THAT(converted.Values("LIBRARY/SUBFOLDERSLOT/SUBFOLDEROBJECT/@NAME"), ElementsAre("trip"));
    }
    EXPECT_TRUE(standin::Calls().EngineLines().empty());
}

TEST(Convert, MovingIsRefusedWhileTheHostAsksToPack) {
    TestHost host;
    host->SetPackProject(1);
    EXPECT_EQ(host.Convert(&CORVIMgr::FixUpProjectXml, ProjectXml{}).result, E_FAIL);
    EXPECT_EQ(host.Convert(&CORVIMgr::RelocateProjectXml, ProjectXml{}).result, E_FAIL);
    EXPECT_TRUE(host.Codes().empty());

    EXPECT_EQ(host.Convert(ProjectXml{}).Xml().Value("INFORMATION/@PACKPROJECT"), "FALSE");
    EXPECT_EQ(host.Convert(&CORVIMgr::FixUpProjectXml, ProjectXml{}).result, S_OK);
}

}  // namespace
}  // namespace orvi::test
