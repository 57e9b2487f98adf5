#include <filesystem>
#include <string>

#include <gmock/gmock.h>

#include "base/unicode.h"
#include "standin/engine/call_log.h"
#include "support/project_xml.h"
#include "support/test_host.h"

namespace orvi::test {
namespace {

using standin::Calls;
using testing::ElementsAre;

class Save : public testing::Test {
protected:
    /// A virtual cut on one engine timeline that plays another.
    void AddCut(std::size_t timeline, std::int32_t plays) {
        host.engine.timelines.resize(std::max<std::size_t>(host.engine.timelines.size(), 6));
        ENGINE_CLIP_INFO cut{.cnsTLEnd = kSecond, .dwClipType = TYPE_VIRTUALCUT};
        cut.virtualCut.dwRefTimeline = plays;
        host.engine.timelines.at(timeline).Add(kVideoTrack).Add(cut);
    }

    TestHost host;
};

TEST_F(Save, VirtualCutsBringTheirTimelinesAlongHoweverDeep) {
    AddCut(0, 5);
    AddCut(5, 3);
    host.engine.timelines.at(3).Add(kEffectTrack);

    const SavedXml saved = host.Save();

    EXPECT_THAT(saved.Values("TITLE/TIMELINE/@ID"), ElementsAre("0", "1", "2"));
    EXPECT_THAT(saved.Values("LIBRARY/VIRTUALCUTSLOT/VIRTUALCUTOBJECT/@MOVIEID"), ElementsAre("1", "2"));
    EXPECT_EQ(saved.Value("TITLE/TIMELINE[2]/TRACK/@TYPE"), "3");
    EXPECT_EQ(host.engine.currentTimeline, 0);
}

TEST_F(Save, ATimelineThatCannotBeSelectedIsReportedAndNotReplacedByAnother) {
    AddCut(0, 1);
    AddCut(0, 77);

    EXPECT_EQ(host.Save().Count("TITLE/TIMELINE"), 2U);
    EXPECT_EQ(host.Count(HostCallback_NoTimeline), 1U);
}

TEST_F(Save, TheFormatComesFromTheEngineOrIsFourByThree) {
    host.engine.format.properties = {{ProjectProperty::UseZnvs, 1}, {ProjectProperty::ZnvsMode, 7}};
    const SavedXml saved = host.Save();
    EXPECT_EQ(saved.Value("INFORMATION/@ASPECTRATIO"), "16:9");
    EXPECT_EQ(saved.Value("INFORMATION/@USEZNVS"), "TRUE");
    EXPECT_EQ(saved.Value("INFORMATION/@ZNVSMODE"), "7");

    Calls().Withhold(IKelvoProjectFormat::kIid);
    EXPECT_EQ(host.Save().Value("INFORMATION/@ASPECTRATIO"), "4:3");
}

TEST_F(Save, OnlyAFileThatWasWrittenIsAnnounced) {
    const Text path = host.sandbox.Write("project.xml", "old");
    EXPECT_EQ(host->SaveProjectFile(path.c_str()), E_FAIL) << "there is no document yet";
    ASSERT_EQ(host->NewProject(), S_OK);
    host->SetPackProject(1);
    EXPECT_EQ(host->SaveProjectFile(host.sandbox.Path("none/project.xml").c_str()), E_FAIL);
    EXPECT_EQ(host.Count(HostCallback_ProjectSaved), 0U);
    EXPECT_EQ(host.sandbox.Read("project.xml"), "old");

    ASSERT_EQ(host->SaveProjectFile(path.c_str()), S_OK);
    EXPECT_EQ(host.Count(HostCallback_ProjectSaved), 1U);
    EXPECT_EQ(SavedXml(host.sandbox.Read("project.xml")).Value("INFORMATION/@PACKPROJECT"), "TRUE");
    EXPECT_EQ(host.GetText().Xml().Value("INFORMATION/@PACKPROJECT"), "FALSE");
}

TEST_F(Save, ACaptureThatFailsHalfWayCannotBeSaved) {
    ASSERT_EQ(host->NewProject(), S_OK);
    host.On(HostCallback_QueryCollectFolder, [](void*, void*) -> std::uint32_t { throw std::bad_alloc(); });

    EXPECT_EQ(host->NewProject(), E_OUTOFMEMORY);
    EXPECT_EQ(host.GetText().result, E_FAIL);
}

TEST_F(Save, WithoutAnEngineOnlyALegacyProjectIsMade) {
    const Text path = host.sandbox.Path("setting.xml");
    host->SetEngine(nullptr);

    EXPECT_EQ(host->NewProject(), E_FAIL);
    EXPECT_EQ(host.GetText().result, E_FAIL) << "no document was started";
    EXPECT_EQ(host->SaveKeyframeSetting(path.c_str(), 0), E_FAIL);
    EXPECT_FALSE(std::filesystem::exists(ToUtf8(path)));
    EXPECT_TRUE(host.Codes().empty());

    ASSERT_EQ(host->NewLegacyProject(), S_OK);
    const SavedXml saved = host.GetText().Xml();
    EXPECT_EQ(saved.Value("@PROJECT_TYPE"), "2");
    EXPECT_EQ(saved.Value("INFORMATION/@ASPECTRATIO"), "4:3");
}

TEST_F(Save, AKeyframeSettingCarriesOneTimelineAndItsBuffer) {
    host.engine.timelines.resize(3);
    host.engine.timelines.at(1).Add(kAudioTrack).gain = 0.5F;
    const Text path = host.sandbox.Path("setting.xml");
    const std::uint8_t buffer[] = {4, 2};
    ASSERT_EQ(host->SetInfoBuffer(buffer, 2, InfoBuffer_KeyframeSetting), S_OK);

    EXPECT_EQ(host->SaveKeyframeSetting(path.c_str(), 9), E_FAIL);
    EXPECT_EQ(host->SaveKeyframeSetting(host.sandbox.Path("none/setting.xml").c_str(), 1), E_FAIL);
    ASSERT_EQ(host->SaveKeyframeSetting(path.c_str(), 1), S_OK);
    EXPECT_EQ(host.engine.currentTimeline, 0);
    EXPECT_EQ(host.engine.mode, 1U);
    EXPECT_TRUE(host.Codes().empty());

    host.Restart();
    ASSERT_EQ(host->LoadKeyframeSetting(path.c_str(), 2), S_OK);
    std::uint8_t loaded[2] = {};
    std::uint32_t size = 2;
    EXPECT_EQ(host->GetInfoBufferOfKind(loaded, &size, InfoBuffer_KeyframeSetting), S_OK);
    EXPECT_THAT(loaded, ElementsAre(4, 2));
    EXPECT_EQ(host.engine.TrackAt(0, 2).gain, 0.5F);
    EXPECT_THAT(host.Codes(), ElementsAre(11, 1, 7));
}

}  // namespace
}  // namespace orvi::test
