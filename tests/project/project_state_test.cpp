/*
 * Checks the data that the host stores in HostData and gets back, and what ProjectState keeps when
 * it is reset. The setters and getters answer with result codes, and several of them tell "nothing
 * there" (S_FALSE) from a failure. A test uses one object throughout, so later expectations rest
 * on the calls before them.
 */
#include "project/project_state.h"

#include <gmock/gmock.h>

#include "base/unicode.h"

namespace orvi {
namespace {

using ::testing::ElementsAre;

constexpr std::uint8_t kData[] = {1, 2, 3};

TEST(HostData, InfoBuffers) {
    HostData data;
    std::uint32_t size = 9;
    EXPECT_EQ(data.GetInfoBuffer(nullptr, &size), S_FALSE);
    // With nothing stored, the answer depends on the kind: S_FALSE for the marker group, E_FAIL
    // for the keyframe setting.
    EXPECT_EQ(data.GetInfoBufferOfKind(nullptr, &size, InfoBuffer_MarkerGroup), S_FALSE);
    EXPECT_EQ(data.GetInfoBufferOfKind(nullptr, &size, InfoBuffer_KeyframeSetting), E_FAIL);

    EXPECT_EQ(data.SetInfoBuffer(kData, 3, InfoBuffer_KeyframeSetting), S_OK);
    // Refused calls, for a size of 0, a null pointer or a kind such as 0 or 6, leave the stored
    // bytes alone; the reads below still find all three.
    EXPECT_EQ(data.SetInfoBuffer(kData, 0, InfoBuffer_KeyframeSetting), S_FALSE);
    EXPECT_EQ(data.SetInfoBuffer(nullptr, 1, InfoBuffer_KeyframeSetting), S_FALSE);
    EXPECT_EQ(data.SetInfoBuffer(kData, 1, 0), S_FALSE);
    EXPECT_EQ(data.SetInfoBuffer(kData, 1, 6), S_FALSE);

    std::uint8_t out[3] = {};
    // When a buffer is passed, the size is neither consulted nor updated, so it stays 9 and the
    // buffer must have room for everything. Passing null instead asks for the size.
    EXPECT_EQ(data.GetInfoBuffer(out, &size), S_OK);
    EXPECT_THAT(out, ElementsAre(1, 2, 3));
    EXPECT_EQ(size, 9);
    EXPECT_EQ(data.GetInfoBuffer(nullptr, &size), S_OK);
    EXPECT_EQ(size, 3);
    EXPECT_EQ(data.GetInfoBuffer(nullptr, nullptr), E_POINTER);
}

TEST(HostData, TheHostMayHandBackWhatItWasGiven) {
    HostData data;
    std::uint8_t* bytes = nullptr;
    ASSERT_EQ(data.SetAuthoringData(kData, 3), S_OK);
    ASSERT_EQ(data.GetAuthoringData(&bytes, nullptr), S_OK);
    // The source may lie inside the data being replaced, so the new bytes have to be secured
    // before the old ones go. From {1, 2, 3}, two bytes at offset 1 leave {2, 3}.
    EXPECT_EQ(data.SetAuthoringData(bytes + 1, 2), S_OK);
    EXPECT_THAT(data.m_authoringData, ElementsAre(2, 3));
    // Size 0 clears the authoring data and succeeds, whereas an empty script is refused and the
    // old script stays, as the next calls show.
    EXPECT_EQ(data.SetAuthoringData(kData, 0), S_OK);
    EXPECT_EQ(data.GetAuthoringData(&bytes, nullptr), E_FAIL);

    char16_t* script = nullptr;
    ASSERT_EQ(data.SetTemplateScript(u"a rather long script"), S_OK);
    EXPECT_EQ(data.SetTemplateScript(u""), S_FALSE);
    ASSERT_EQ(data.GetTemplateScript(&script), S_OK);
    EXPECT_EQ(data.SetTemplateScript(script + 2), S_OK);
    EXPECT_EQ(data.m_szTemplateScript, u"rather long script");
}

TEST(ProjectState, AResetKeepsOnlyTheTraits) {
    ProjectState state;
    state.traits.version = 900;
    state.traits.packed = 2;
    state.NoteClipRead(state.project.m_library.FindOrAddImageObject(u"a.png", true));
    // The members are moved off their initial values so that the reset has something to undo.
    // Progress goes back to 100, not to 0, and registeredLayout to true.
    state.counters.progress = 2;
    EXPECT_EQ(state.counters.GetLoadProgress(), 200);
    const ORVI_CHAPTER_POINT point{};
    EXPECT_EQ(state.hostData.AddChapterPoint(&point), S_FALSE);
    state.hostData.SetTemplateScript(u"script");
    state.registeredLayout = false;
    state.registries.emplace_back();
    state.document.emplace();

    state.Reset();
    EXPECT_EQ(state.traits.version, 900);
    EXPECT_EQ(state.traits.packed, 2);
    EXPECT_EQ(state.counters.GetLoadProgress(), 100);
    EXPECT_EQ(state.project.m_library.NextMediaObjectId(), 0);
    EXPECT_TRUE(state.usedMedia.Paths().empty());
    EXPECT_TRUE(state.hostData.m_chapterPoints.empty());
    EXPECT_TRUE(state.registeredLayout);
    EXPECT_TRUE(state.registries.empty());
    EXPECT_FALSE(state.document);

    char16_t unit = 0;
    // Starts out non-null to prove that the call itself writes the null; having no script still
    // counts as S_OK.
    char16_t* script = &unit;
    EXPECT_EQ(state.hostData.GetTemplateScript(&script), S_OK);
    EXPECT_EQ(script, nullptr);
}

TEST(CreateDateText, PadsWithBlanks) {
    // Month 3 has to appear as " 3", not "03". Seconds may reach the sixties, which leaves room
    // for a leap second.
    EXPECT_THAT(ToUtf8(CreateDateText(u"")),
                ::testing::MatchesRegex("2[0-9]{3}/[ 1][0-9]/[ 1-3][0-9] [ 12][0-9]:[ 1-5][0-9]:[ 1-6][0-9]"));
}

}  // namespace
}  // namespace orvi
