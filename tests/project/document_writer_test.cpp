/*
 * Turns project states into XML, as text handed to a caller, as a dump or as a saved file, and
 * reads some of it back. A project document has to exist first, through StartDocument or a load;
 * writing then updates it from the state and leaves alone what the state does not hold. The
 * keyframe save works without such a start. Failed saves are checked for an untouched old file.
 */
#include <csignal>
#include <filesystem>

#include <sys/resource.h>

#include "base/scope_exit.h"
#include "base/task_memory.h"
#include "document_fixture.h"

namespace orvi::test {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;

const std::string kEmptyLibraryAndTitle =
    "<LIBRARY><VIDEOSLOT/><AUDIOSLOT/><IMAGESLOT/><COLORSLOT/><SMARTSOUNDSLOT/><VIRTUALCUTSLOT/><TEMPLATESLOT/>"
    "<SUBFOLDERSLOT/></LIBRARY><TITLE><CHAPTER/><PLAYLIST/></TITLE>";

using Writer = DocumentTest;

TEST_F(Writer, HandsOutTheTextAndDumpsACopy) {
    sandbox.Write("config/orvi/registry/Software/Brivantel/Common/ORVIMgr/DumpORVIProject",
                  sandbox.Native("dump.xml").string());
    StartDocument(state);
    // Each character takes three bytes in UTF-8 and two in UTF-16, which makes about 600,000 bytes
    // to convert.
    state.hostData.m_szTemplateScript = Text(200'000, u'夏');
    state.traits.packed = 1;
    // Taken before the call below, which sets packed back to 0 and so would change the text.
    const std::string expected = Written();

    char16_t* text = nullptr;
    std::uint32_t bytes = 0;
    ASSERT_EQ(GetProjectXml(state, &text, &bytes), S_OK);
    const TaskMemory<char16_t> owner(text);
    EXPECT_TRUE(text == FromUtf8(expected));
    // Two bytes a unit, plus two for the terminator: a text of 10 units gives 22.
    EXPECT_EQ(bytes, 2 * FromUtf8(expected).size() + 2);
    EXPECT_TRUE(sandbox.Read("dump.xml") == expected);
    EXPECT_EQ(state.traits.packed, 0);
}

TEST_F(Writer, TheDumpIsNamedByTheFirst259CharactersOfTheSetting) {
    const std::string folder = sandbox.Native("").string();
    // Fills the path up to kFieldSize - 1 characters, so that the rest of the setting falls beyond
    // the cut.
    const std::string name = std::string(kFieldSize - 1 - folder.size(), 'd');
    ASSERT_LE(name.size() + 9, 255);  // Either name is one that the file system takes.
    sandbox.Write("config/orvi/registry/Software/Brivantel/Common/ORVIMgr/DumpORVIProject",
                  folder + name + "-and-more");
    StartDocument(state);
    const std::string expected = Written();

    char16_t* text = nullptr;
    std::uint32_t bytes = 0;
    ASSERT_EQ(GetProjectXml(state, &text, &bytes), S_OK);
    const TaskMemory<char16_t> owner(text);
    EXPECT_TRUE(sandbox.Read(name) == expected);
}

TEST_F(Writer, AFailureHandsOutNothing) {
    char16_t unit = 0;
    char16_t* text = &unit;
    std::uint32_t bytes = 1;
    EXPECT_EQ(GetProjectXml(state, nullptr, &bytes), E_POINTER);
    // No document has been started, so there is nothing to hand out. Both outputs began non-zero,
    // which shows that the failure clears them.
    EXPECT_EQ(GetProjectXml(state, &text, &bytes), E_FAIL);
    EXPECT_EQ(text, nullptr);
    EXPECT_EQ(bytes, 0);
    EXPECT_FALSE(SaveProjectDocument(state, sandbox.Path("out.prj")));

    // No element can bear this attribute's name.
    ORVI_CLIP_Video clip;
    clip.m_attributeGroups.push_back({{ORVI_ATTRIBUTE_PARAM_EX(u"two words")}});
    ORVI_VideoTRACK track;
    track.m_clips.emplace_back(clip);
    state.project.m_title.m_timelines.emplace_back().m_tracks.emplace_back(track);
    StartDocument(state);
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(Failed(GetProjectXml(state, &text, &bytes)));
    EXPECT_THAT(::testing::internal::GetCapturedStderr(), HasSubstr("sys error"));
    EXPECT_EQ(text, nullptr);
}

TEST_F(Writer, CompletingAgainReplacesWhatWasWritten) {
    StartDocument(state);
    state.traits.packed = 1;
    EXPECT_THAT(Written(), HasSubstr(R"(PACKPROJECT="TRUE")"));
    // Both writes use the same document, so the second must replace the attribute and not add to
    // it.
    state.traits.packed = 0;
    EXPECT_THAT(Written(), Not(HasSubstr(R"(PACKPROJECT="TRUE")")));
    EXPECT_THAT(Written(), EndsWith(R"(EnableLipsSync="FALSE"/>)" + kEmptyLibraryAndTitle + "</PROJECT>"));
}

TEST_F(Writer, ALoadedDocumentKeepsWhatTheModelDoesNotHold) {
    ASSERT_EQ(Read(R"(<PROJECT VERSION="0800" OWN="1"><INFORMATION PACKPROJECT="TRUE" MODIFYDATE="today"/>)"
                   "<LIBRARY/><TITLE/><TITLE/><NOTES>mine</NOTES></PROJECT>"),
              S_OK);
    state.traits.packed = 0;
    // The version, OWN, MODIFYDATE and NOTES come from the loaded document. PACKPROJECT is
    // overwritten in its place, and the two TITLE elements end up as one.
    EXPECT_THAT(
        Written(),
        EndsWith(R"(<PROJECT VERSION="0800" OWN="1"><INFORMATION PACKPROJECT="FALSE" MODIFYDATE="today"/>)" +
                 kEmptyLibraryAndTitle + "<NOTES>mine</NOTES></PROJECT>"));

    ASSERT_EQ(ReadChildren("<INFORMATION/>"), S_OK);
    state.traits.packed = 1;
    EXPECT_THAT(Written(), HasSubstr(R"(<INFORMATION PACKPROJECT="TRUE"/><LIBRARY>)"));
}

TEST_F(Writer, WhateverWasSavedLoadsAgain) {
    const Text kept = u" \t\r\n\x7F<&>\"'🎬 ";
    CORVITemplateObject object;
    // XML cannot carry this control character or a lone surrogate; each comes back as U+FFFD.
    object.m_szScript = kept + u'\x01' + u'\xD800';
    state.project.m_library.m_templates.Add(object);
    state.hostData.m_szTemplateScript = object.m_szScript;
    // The stored length 2 is too small for the path. If it were saved as it is, loading would cut
    // the path to "lo".
    state.project.m_title.m_timelines.emplace_back().m_videoCache = {2, u"longer than its length"};
    StartDocument(state);
    ASSERT_TRUE(SaveProjectDocument(state, sandbox.Path("out.prj")));

    ASSERT_EQ(ReadFile(sandbox.Read("out.prj")), FileReadResult::Read);
    EXPECT_EQ(state.project.m_library.m_templates[0].m_szScript, kept + u"\uFFFD\uFFFD");
    EXPECT_EQ(state.hostData.m_szTemplateScript, kept + u"\uFFFD\uFFFD");
    EXPECT_EQ(state.project.m_title.m_timelines.at(0).m_videoCache.m_szPath, u"longer than its length");
}

TEST_F(Writer, AFailedSaveLeavesTheOldFileWhole) {
    ASSERT_EQ(Read(Fixture("current_form.xml")), S_OK);
    const Text path = sandbox.Write("saves/old.prj", "weeks of work");
    EXPECT_FALSE(SaveProjectDocument(state, sandbox.Path("missing/new.prj")));

    bool savedProject = false;
    bool savedKeyframes = false;
    {
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit fullDisk{1000, usual.rlim_max};
        // Ignoring the signal lets the write fail with an error instead of ending the process. The
        // limit has an effect only while both documents are longer than 1000 bytes.
        const auto handler = std::signal(SIGXFSZ, SIG_IGN);
        const ScopeExit restore([&] {
            setrlimit(RLIMIT_FSIZE, &usual);
            std::signal(SIGXFSZ, handler);
        });
        setrlimit(RLIMIT_FSIZE, &fullDisk);
        savedProject = SaveProjectDocument(state, path);
        savedKeyframes = SaveKeyframeDocument(state, path);
    }
    EXPECT_FALSE(savedProject);
    EXPECT_FALSE(savedKeyframes);
    EXPECT_EQ(sandbox.Read("saves/old.prj"), "weeks of work");
    // One entry means that no temporary file was left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(sandbox.Native("saves")), {}), 1);
}

TEST_F(Writer, AKeyframeSettingEndsWithItsBuffer) {
    state.traits.projectType = ProjectType_KeyframeSetting;
    state.hostData.InfoBuffer(InfoBuffer_KeyframeSetting) = {1, 2};
    ASSERT_TRUE(SaveKeyframeDocument(state, sandbox.Path("keys.xml")));
    EXPECT_THAT(sandbox.Read("keys.xml"),
                EndsWith(R"(<PROJECT VERSION="1600" PROJECT_TYPE="3">)" + kEmptyLibraryAndTitle +
                         R"(<KEYFRAMESETTING KEYFRAMESETTINGINFOSIZE="2" KEYFRAMESETTINGINFOBUFFER="AQI="/>)"
                         "</PROJECT>"));

    ASSERT_EQ(ReadFile(sandbox.Read("keys.xml")), FileReadResult::Read);
    // Loading the file does not fill the buffer; ReadKeyframeSetting does that as a separate step.
    EXPECT_TRUE(state.hostData.InfoBuffer(InfoBuffer_KeyframeSetting).empty());
    ReadKeyframeSetting(state);
    EXPECT_THAT(state.hostData.InfoBuffer(InfoBuffer_KeyframeSetting), ElementsAre(1, 2));
}

}  // namespace
}  // namespace orvi::test
