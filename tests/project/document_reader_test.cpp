/*
 * Feeds small XML documents to the project reader and checks the state, the host's codes and the
 * result. Many inputs are malformed on purpose, because the reader is expected to take a default
 * or drop a part rather than fail the load. Several checks rely on values in state.traits that
 * outlast a Reset, so the order of the reads within a test matters. The last two tests cover the
 * memory budget of a load and the header peek, which needs no state.
 */
#include <array>

#include "document_fixture.h"
#include "project/project_header.h"

namespace orvi::test {
namespace {

using ::testing::ElementsAre;
using ::testing::FieldsAre;
using ::testing::IsEmpty;

using Reader = DocumentTest;

TEST_F(Reader, TheVersionDecidesFlagsLayoutAndTimelineForm) {
    struct Case {
        std::string version;
        bool since0300, since0500, registeredLayout, lipSync, oldForm;
    };
    // The rows sit on both sides of the limits: 0799 still gives the old timeline form and 0800
    // does not. With no attribute in the information element, lip sync is on at 1200 and 1499 but
    // off at 1500.
    const Case cases[] = {
        {"0299", false, false, false, false, true}, {"0300", true, false, false, false, true},
        {"0500", true, true, false, false, true},   {"0600", true, true, true, false, true},
        {"0799", true, true, true, false, true},    {"0800", true, true, true, false, false},
        {"1200", true, true, true, true, false},    {"1499", true, true, true, true, false},
        {"1500", true, true, true, false, false},
    };
    for (const auto& expected : cases) {
        ASSERT_EQ(Read("<project version='" + expected.version +
                       "'><information/><title><timeline/></title></project>"),
                  S_OK);
        EXPECT_THAT(expected, FieldsAre(expected.version, state.traits.since0300, state.traits.since0500,
                                        state.registeredLayout, state.project.m_info.bEnableLipsSync == 1,
                                        state.project.m_title.m_oldTimelines.size() == 1))
            << expected.version;
    }

    // Without a VERSION the state says 1500, yet the flag and the layout checked here stay as they
    // are for 0299.
    ASSERT_EQ(Read("<PROJECT/>"), S_OK);
    EXPECT_EQ(state.traits.version, 1500);
    EXPECT_FALSE(state.traits.since0300);
    EXPECT_FALSE(state.registeredLayout);
}

TEST_F(Reader, ARefusedProjectLeavesNoDocumentToSave) {
    // Version 1600 loads in the tests below. 1601 is refused before the project type is sent, so
    // LoadRefused is the only code.
    EXPECT_EQ(Read("<PROJECT VERSION='1601' PROJECT_TYPE='0'/>"), E_FAIL);
    EXPECT_THAT(codes, ElementsAre(HostCallback_LoadRefused));

    const std::string project = "<PROJECT PROJECT_TYPE='2'><INFORMATION/></PROJECT>";
    // A host that refuses the type ends the load without a LoadRefused code; a refusal after the
    // information does bring one.
    refusedCode = HostCallback_ProjectType;
    EXPECT_EQ(Read(project), E_FAIL);
    EXPECT_THAT(codes, ElementsAre(HostCallback_ProjectType));

    refusedCode = HostCallback_InformationRead;
    EXPECT_EQ(Read(project), E_FAIL);
    EXPECT_THAT(codes,
                ElementsAre(HostCallback_ProjectType, HostCallback_InformationRead, HostCallback_LoadRefused));
    EXPECT_FALSE(state.document);

    host.SetCallback(nullptr, nullptr);
    EXPECT_EQ(Read(project), S_OK);

    EXPECT_EQ(Read("<OTHER/>"), S_OK);
    EXPECT_FALSE(state.document);
}

TEST_F(Reader, AnUnknownProjectTypeIsReportedAsZeroAndNotStored) {
    ASSERT_EQ(Read("<PROJECT PROJECT_TYPE='2'/>"), S_OK);
    EXPECT_EQ(reportedType, 2);
    ASSERT_EQ(Read("<PROJECT PROJECT_TYPE='3'/>"), S_OK);
    EXPECT_EQ(reportedType, 0);
    // The 2 comes from the first read: type 3 is not stored, and Reset leaves the earlier value in
    // place.
    EXPECT_EQ(state.traits.projectType, 2);
}

TEST_F(Reader, AspectRatios) {
    // Only upper-case TRUE means 16:9. In the other rows a missing first number gives 4 and a
    // missing second one 3, so "5" becomes 5:3; spaces before a number and text after it are
    // ignored.
    const std::pair<std::string, AspectRatio> cases[] = {
        {"TRUE", {16, 9}},    {"FALSE", {4, 3}}, {"true", {4, 3}},
        {" 21: 9x", {21, 9}}, {"5", {5, 3}},     {"7:", {7, 3}},
    };
    for (const auto& [text, aspect] : cases) {
        ASSERT_EQ(ReadChildren("<INFORMATION ASPECTRATIO='" + text + "'/>"), S_OK);
        EXPECT_EQ(state.traits.aspect, aspect) << text;
    }

    // A missing attribute gives the project info its default of 4, but the traits keep 7:3 from
    // the last row.
    ASSERT_EQ(ReadChildren("<INFORMATION/>"), S_OK);
    EXPECT_EQ(state.project.m_info.dwAspectRatioX, 4);
    EXPECT_THAT(state.traits.aspect, FieldsAre(7, 3));
}

TEST_F(Reader, OddInformation) {
    state.traits.packed = 5;
    // Odd values fall back one by one: a lower-case true counts as no, the empty mode becomes 1,
    // the lone hex digit is dropped and the broken id becomes all zeros. PACKPROJECT='FALSE'
    // leaves the 5 set beforehand.
    ASSERT_EQ(ReadChildren("<INFORMATION USEZNVS='true' ZNVSMODE='' AUTHORINGDATA='0a1' PACKPROJECT='FALSE' "
                           "PROJECTID='{' MODIFYDATE='today'/>"),
              S_OK);
    const ORVI_PROJECT_INFO& info = state.project.m_info;
    EXPECT_EQ(info.bUseZnvs, 0);
    EXPECT_EQ(info.dwZnvsMode, 1);
    EXPECT_EQ(info.projectId, GUID{});
    EXPECT_EQ(ReadField(info.szModifyDate), u"today");
    EXPECT_THAT(state.hostData.m_authoringData, ElementsAre(0x0A));
    EXPECT_EQ(state.traits.packed, 5);
}

TEST_F(Reader, LibraryFormsThatAreOnlyRead) {
    // Where a value comes twice, one source wins: NAME over SRC, and the SCRIPTBUFFER element over
    // the attribute. The audio object and the comment add no video, so two remain.
    ASSERT_EQ(ReadChildren(R"(<LIBRARY>
        <VIDEOSLOT><VIDEOOBJECT ID="1" MUTE="true" SUBFOLDERNAME="A"/><AUDIOOBJECT/></VIDEOSLOT>
        <!-- a comment --><VIDEOSLOT><VIDEOOBJECT ID="2"/></VIDEOSLOT>
        <SMARTSOUNDSLOT><SMARTSOUNDOBJECT SRC="first" NAME="last"/></SMARTSOUNDSLOT>
        <VIRTUALCUTSLOT><VIRTUALCUTOBJECT ORIGINAMALMOVIEID="4"/></VIRTUALCUTSLOT>
        <TEMPLATESLOT><TEMPLATEOBJECT SCRIPTBUFFER="a"/>
            <TEMPLATEOBJECT SCRIPTBUFFER="a"><SCRIPTBUFFER>b</SCRIPTBUFFER></TEMPLATEOBJECT></TEMPLATESLOT>
        </LIBRARY>)"),
              S_OK);
    const MediaLibrary& library = state.project.m_library;
    ASSERT_EQ(library.m_videos.size(), 2);
    EXPECT_TRUE(library.m_videos[0].m_bEnabled);
    EXPECT_THAT(library.m_videos[0].m_subFolderNames, ElementsAre(TextView(u"A")));
    EXPECT_FALSE(library.m_videos[1].m_bEnabled);
    EXPECT_EQ(library.m_smartSounds[0].m_szPath, u"last");
    EXPECT_EQ(library.m_virtualCuts[0].m_nEngineTimeline, 4);
    EXPECT_EQ(library.m_templates[0].m_szScript, u"a");
    EXPECT_EQ(library.m_templates[1].m_szScript, u"b");
}

TEST_F(Reader, ATimelineSurvivesWhatItCannotRead) {
    ASSERT_EQ(ReadChildren(R"(<TITLE>
        <TIMELINE ACacheFilePath="early" ABufLen="9" VBufLen="4" VCacheFilePath="0123456789">
            <!-- a comment --><TRACK TYPE="4"/><TRACK TYPE="1"><CLIP/></TRACK><TRACK TYPE="2"/>
        </TIMELINE><TIMELINE/><CHAPTER><ENTRYPOINT TYPE="bitmap" INVALID="true"/></CHAPTER></TITLE>)"),
              S_OK);
    const std::vector<ORVI_TIMELINE_EX>& timelines = state.project.m_title.m_timelines;
    ASSERT_EQ(timelines.size(), 2);
    EXPECT_EQ(timelines[0].m_tracks.size(), 1);
    // A length applies only to a path that comes after it: VBufLen 4 cuts the video path to 0123,
    // while the audio path stands before its length and stays unset.
    EXPECT_EQ(timelines[0].m_videoCache.m_szPath, u"0123");
    EXPECT_EQ(timelines[0].m_audioCache.m_szPath, std::nullopt);
    EXPECT_EQ(state.hostData.m_chapterPoints.at(0).dwType, ChapterPoint_Bitmap);
    EXPECT_EQ(state.hostData.m_chapterPoints.at(0).bInvalid, 1);
}

TEST_F(Reader, EachClipOfATrackThatDoesNotLoadIsNotedWhereItStood) {
    ASSERT_EQ(ReadChildren(R"(<TITLE>
        <TIMELINE><TRACK TYPE="1"><CLIP ORVI_CLIP_NAME="ORVI_CLIP_VIDEO" START="1"/></TRACK>
            <TRACK TYPE="1"><CLIP ORVI_CLIP_NAME="ORVI_CLIP_VIDEO" START="2"/><!-- -->
                <CLIP ORVI_CLIP_NAME="ORVI_CLIP_COLOR" START="3"/><CLIP ORVI_CLIP_NAME="ORVI_CLIP_VIDEO" START="x"/>
            </TRACK><TRACK TYPE="4"/><TRACK TYPE="4"><CLIP START="-5"/></TRACK></TIMELINE>
        <TIMELINE><!-- a first child that is no track -->
            <TRACK TYPE="1"><CLIP ORVI_CLIP_NAME="ORVI_CLIP_AUDIO" START="6"/></TRACK><TRACK><CLIP/></TRACK>
            <TRACK TYPE="3"><CLIP START="7"/></TRACK><TRACK TYPE="2"><CLIP ORVI_CLIP_NAME="ORVI_CLIP_AUDIO"/></TRACK>
        </TIMELINE><CHAPTER><ENTRYPOINT/></CHAPTER><PLAYLIST><ENTRYPOINT/></PLAYLIST></TITLE>)"),
              S_OK);
    // Each entry holds timeline, track and START. One bad clip costs the whole track, so the good
    // clip at 2 is noted beside the color clip at 3, and the unreadable x becomes 0. Track numbers
    // count tracks that did not load but not comments, which is why -5 stands at track 3 and 6 at
    // track 0.
    EXPECT_THAT(state.leftOutClips,
                ElementsAre(FieldsAre(0, 1, 2), FieldsAre(0, 1, 3), FieldsAre(0, 1, 0), FieldsAre(0, 3, -5),
                            FieldsAre(1, 0, 6), FieldsAre(1, 1, 0), FieldsAre(1, 2, 7)));
    // What loads is read as it always was.
    const std::vector<ORVI_TIMELINE_EX>& timelines = state.project.m_title.m_timelines;
    ASSERT_EQ(timelines.size(), 2);
    EXPECT_EQ(timelines[0].m_tracks.size(), 1);
    EXPECT_EQ(timelines[1].m_tracks.size(), 1);
    EXPECT_EQ(state.hostData.m_chapterPoints.size(), 1);
    EXPECT_EQ(state.hostData.m_playlistPoints.size(), 1);

    // Clip names match whatever their case. The empty TYPE 4 track yields neither a track nor a
    // note, so three of the four remain.
    ASSERT_EQ(ReadChildren(R"(<TITLE><TIMELINE>
        <TRACK TYPE="1"><CLIP ORVI_CLIP_NAME="orvi_clip_template"/><CLIP ORVI_CLIP_NAME="ORVI_CLIP_VIRTUALCUT"/></TRACK>
        <TRACK TYPE="2"><CLIP ORVI_CLIP_NAME="ORVI_CLIP_SMARTSOUND"/></TRACK><TRACK TYPE="4"/>
        <TRACK TYPE="3"><CLIP ORVI_CLIP_NAME="ORVI_CLIP_EFFECT"/></TRACK></TIMELINE></TITLE>)"),
              S_OK);
    EXPECT_EQ(state.project.m_title.m_timelines.at(0).m_tracks.size(), 3);
    EXPECT_THAT(state.leftOutClips, IsEmpty());
}

TEST_F(Reader, Odd3DTemplateAndBuffers) {
    ASSERT_EQ(ReadChildren("<TITLE><TIMELINE><_3DTEMPLATE><CLIP FILENAME='" + std::string(300, 'a') +
                           R"(' ID="1" DATA="AQID" DATASIZE="2">
        <BACKGROUNDVIDEO><FILE ID="9"/></BACKGROUNDVIDEO>
        <EX_KEYFRAMES><KeFrame KEYFRAME_DURATION="2" KEYFRAME_TIME="1"/><KeFrame KEYFRAME_TIME="3"/></EX_KEYFRAMES>
        </CLIP></_3DTEMPLATE></TIMELINE><TRACKINFO TRACKINFOBUFFERSIZE="-1" TRACKINFOBUFFER="AQID"/></TITLE>)"),
              S_OK);
    const ORVI_3DTEMPLATE_CLIP& clip = state.project.m_title.m_timelines.at(0).m_3dTemplateClips.at(0);
    EXPECT_EQ(clip.m_nId, 1);
    // The name is cut from 300 to 260 characters, and DATASIZE cuts the decoded data to two bytes.
    EXPECT_EQ(clip.m_szFileName.str().size(), 260);
    EXPECT_THAT(clip.m_data, ElementsAre(1, 2));
    EXPECT_THAT(clip.m_keyFrames,
                ElementsAre(FieldsAre(Text(u"1"), Text(u"2")), FieldsAre(Text(u"3"), Text(u"0"))));
    EXPECT_THAT(state.hostData.InfoBuffer(InfoBuffer_Track), IsEmpty());
}

TEST_F(Reader, ThePartsOfTheDocumentThatTheLoadKeepsArePaidForFromItsBudget) {
    std::string xml = R"(<PROJECT VERSION="1600"><TITLE/>)";
    for (int i = 0; i < 1000; ++i) {
        xml += "<X/>";
    }
    xml += "</PROJECT>";
    // Returns the name of the element at which the budget ran out, or an empty text when the load
    // fitted.
    const auto read = [&](std::uint64_t bytes) -> std::string {
        state.Reset();
        try {
            ReadProjectDocument(state, host, XmlTree::ParseText(FromUtf8(xml)).value(),
                                LoadBudget::Exactly(bytes));
        } catch (const BudgetExceeded& exceeded) {
            return std::string(exceeded.Element());
        }
        return "";
    };
    // What the parsed document takes beyond its share of its text, and then the copy of what is neither LIBRARY
    // nor TITLE, which outlasts the document.
    const XmlTree tree = XmlTree::ParseText(FromUtf8(xml)).value();
    ASSERT_GE(tree.NodeBytes(), 1000 * 8 * sizeof(void*));
    const std::size_t beyond = tree.NodeBytes() - LoadBudget::kDocumentBytesPerFileByte * tree.ParsedBytes();
    EXPECT_EQ(read(beyond - 1), "PROJECT");
    // Enough for the document but not for the copy, so the load still fails, under the same name.
    EXPECT_EQ(read(beyond + 1000), "PROJECT");
    EXPECT_EQ(read(beyond + 2 * tree.NodeBytes()), "");
    EXPECT_EQ(CountChildren(state.document->Root(), "X"), 1000U);
}

TEST(PeekProjectHeader, WritesOnlyWhatTheTextGives) {
    const auto peek = [](TextView text) {
        // The sevens show which slots were written. The version is given in hundreds, so 1600
        // becomes 16 and 0899 becomes 8; TRUE holds no numbers and leaves the ratio alone, and
        // another root writes only a 0.
        std::array<std::uint32_t, 3> header = {7, 7, 7};
        EXPECT_EQ(PeekProjectHeader(text, header), S_OK);
        return header;
    };
    EXPECT_THAT(peek(u"<PROJECT VERSION='1600'><INFORMATION ASPECTRATIO='16:9'/></PROJECT>"),
                ElementsAre(16, 16, 9));
    EXPECT_THAT(peek(u"<PROJECT VERSION='0899'><INFORMATION ASPECTRATIO='TRUE'/></PROJECT>"),
                ElementsAre(8, 7, 7));
    EXPECT_THAT(peek(u"<OTHER VERSION='1600'/>"), ElementsAre(0, 7, 7));

    std::array<std::uint32_t, 3> header{};
    EXPECT_EQ(PeekProjectHeader(u"", header), E_INVALIDARG);
}

}  // namespace
}  // namespace orvi::test
