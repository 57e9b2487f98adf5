/*
 * Runs project texts through the manager's conversions, which take one text and hand back another.
 * The plain host.Convert and the three operations of kConverts are held to the same expectations
 * where they agree and told apart where they do not. A result is a code with a text, while
 * host.reports collects what the host was told on the way, so a test that compares several runs
 * clears it in between.
 */
#include <string>
#include <vector>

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
    // The first text is not well-formed XML; the second is well-formed but has a version that is
    // refused. Both kinds of refusal go through all four conversions.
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
    // The result must say 650: the dropped leading zero shows that the version is written anew and
    // not copied from the text.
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
    // The refusal comes before the host is asked or told anything.
    EXPECT_TRUE(host.Codes().empty());

    // This conversion sets the packing aside: its result says FALSE, and the FixUpProjectXml
    // refused above then succeeds, so the order of these two lines matters.
    EXPECT_EQ(host.Convert(ProjectXml{}).Xml().Value("INFORMATION/@PACKPROJECT"), "FALSE");
    EXPECT_EQ(host.Convert(&CORVIMgr::FixUpProjectXml, ProjectXml{}).result, S_OK);
}

TEST(Convert, TheHostHearsOfEachClipOfATrackThatIsNotReadAndTheRestIsConverted) {
    TestHost host;
    const Text film = host.sandbox.Write("film.mp4");
    const ProjectXml project = TracksThatAreNotReadXml(film);
    const std::vector<std::string> lost = {
        "not built: timeline 0, track 1, 2 s", "not built: timeline 0, track 1, 3 s",
        "not built: timeline 0, track 2, 5 s", "not built: timeline 1, track 0, 7 s"};

    std::vector<TextResult> results;
    std::vector<std::vector<std::string>> reported;
    for (const bool pack : {false, true}) {
        // Without the reset the second run would list eight clips instead of its own four.
        host.reports = {};
        results.push_back(host.Convert(project, pack));
        reported.push_back(DescribeRejectedClips(host.reports));
    }
    for (const auto operation : kConverts) {
        host.reports = {};
        results.push_back(host.Convert(operation, project));
        reported.push_back(DescribeRejectedClips(host.reports));
    }
    for (std::size_t index = 0; index < results.size(); ++index) {
        // Index 0 and 1 are the plain conversion without and with packing, 2 to 4 the operations
        // in the order of kConverts.
        SCOPED_TRACE(index);
        // The text is handed out as before, with the tracks that were read.
        EXPECT_EQ(results[index].result, S_OK);
        EXPECT_EQ(results[index].Xml().Count("TITLE/TIMELINE/TRACK"), 2U);
        EXPECT_EQ(reported[index], lost);
    }

    host.reports = {};
    // The counter-case: a project whose one track is read must report no clip.
    const ProjectXml whole{.library = VideoObjectXml(0, film),
                           .tracks = TrackXml(kVideoTrack, ClipXml("VIDEO", 0, 0, kSecond))};
    EXPECT_EQ(host.Convert(whole).result, S_OK);
    EXPECT_EQ(host.Count(HostCallback_ClipRejected), 0U);
}

}  // namespace
}  // namespace orvi::test
