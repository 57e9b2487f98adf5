// Documents that no editor writes, and that still have to be read in good time and saved whole.
#include <ctime>

#include "document_fixture.h"
#include "timeline/alpha_transition.h"

namespace orvi::test {
namespace {

using ::testing::HasSubstr;

std::string Repeat(const std::string& text, int count) {
    std::string result;
    for (int i = 0; i < count; ++i) {
        result += text;
    }
    return result;
}

std::string InVideoClip(const std::string& attributes, const std::string& children) {
    return "<PROJECT VERSION='1600'><TITLE><TIMELINE><TRACK TYPE='1'><CLIP ORVI_CLIP_NAME='ORVI_CLIP_VIDEO' " +
           attributes + ">" + children + "</CLIP></TRACK></TIMELINE></TITLE></PROJECT>";
}

// In both, the children of the clip take up the last `levels` levels that a document may have.

std::string InDeepestClip(const std::string& children, int levels) {
    // Seven elements besides the wrappers lie above the children: PROJECT, TITLE, TIMELINE, TRACK,
    // CLIP, EXTEND_PROPERTY and the inner CLIP. With `levels` at 2, kMaxDepth - 9 wrappers put the
    // second level of the children exactly at kMaxDepth.
    const int nested = XmlTree::kMaxDepth - 7 - levels;
    return InVideoClip("", "<EXTEND_PROPERTY>" + Repeat("<PARAMS>", nested) + "<CLIP>" + children + "</CLIP>" +
                               Repeat("</PARAMS>", nested) + "</EXTEND_PROPERTY>");
}

std::string InDeepestOldClip(const std::string& children, int levels) {
    // The old layout spends six: PROJECT, TITLE, TIMELINE, GROUP, TRACK and CLIP. A tag added to
    // the template has to be counted here, or the document no longer touches the limit.
    const int nested = XmlTree::kMaxDepth - 6 - levels;
    return "<PROJECT VERSION='0700'><TITLE><TIMELINE><GROUP>" + Repeat("<COMPOSITE>", nested) +
           "<TRACK><CLIP>" + children + "</CLIP></TRACK>" + Repeat("</COMPOSITE>", nested) +
           "</GROUP></TIMELINE></TITLE></PROJECT>";
}

using ExtremeDocument = DocumentTest;

TEST_F(ExtremeDocument, TheDeepestThatLoadsIsSavedAndLoadsAgain) {
    const struct {
        const char* children;
        int levels;
        const char* kept;
    } cases[] = {
        {"<CLIP_EXTRA_DATA ID='77'/>", 1, R"(<CLIP_EXTRA_DATA ID="77"/>)"},
        {"<EFFECT><PARAM NAME='TEMPLATE_BUFFER' VALUE='script'/></EFFECT>", 2, R"(VALUE="script"/>)"},
        {"<EFFECT><PARAM><LINEAR TIME='77'/></PARAM></EFFECT>", 3, R"(<LINEAR TIME="77")"},
        {"<CLIP_EXTRA_DATA ID='77'><CLIP_EXTRA_DATA_ZEPHIEFFECT><!----></CLIP_EXTRA_DATA_ZEPHIEFFECT>"
         "</CLIP_EXTRA_DATA>",
         2, R"(ZEPHIEFFECT ID="77"/>)"},
    };
    for (const auto inDeepestClip : {InDeepestClip, InDeepestOldClip}) {
        for (const auto& [children, levels, kept] : cases) {
            SCOPED_TRACE(children);
            // Claiming one level fewer adds one wrapper, which puts the innermost element just
            // past the limit. The next read is thereby shown to be of the deepest document that
            // loads.
            ASSERT_EQ(ReadFile(inDeepestClip(children, levels - 1)), FileReadResult::Failed);
            ASSERT_EQ(ReadFile(inDeepestClip(children, levels)), FileReadResult::Read);
            const std::string written = Written();
            EXPECT_THAT(written, HasSubstr(kept));
            ASSERT_EQ(ReadFile(written), FileReadResult::Read);
            // The state now comes from the second read, so this compares a save of the reloaded
            // project with the first save.
            EXPECT_TRUE(Written() == written);
        }
    }
}

TEST_F(ExtremeDocument, DefaultsAddedAtTheDeepestLevelDoNotCostTheSave) {
    // At 1 the transition stands on the last level and nothing may be nested below it; at 2 there
    // is one level for its parameters but none for key frames inside them.
    for (const int levels : {1, 2}) {
        ASSERT_EQ(Read(InDeepestClip("<TRANSITION TRANSITIONNAME='PRETRANSITION'/>", levels)), S_OK);
        Clip& outer = CommonPart(state.project.m_title.m_timelines.at(0).m_tracks.at(0)).m_clips.at(0);
        PropertyMember* member = &CommonPart(outer).m_properties.at(0).m_members.at(0);
        // Each PARAMS wrapper is a property whose first member is the next one, so the walk ends
        // at the innermost clip.
        while (auto* nested = std::get_if<ORVI_EXTEND_PROPERTY_EX>(member)) {
            member = &nested->m_members.at(0);
        }
        MakeCustomAlphaTransition(std::get<ORVI_CLIP_Video>(*member).m_preTransition.value(), u"Wipe");
        EXPECT_EQ(ReadFile(Written()), FileReadResult::Read);
    }
}

TEST_F(ExtremeDocument, RepeatingANameDoesNotRepeatTheWorkOnALongValue) {
    const std::string longValue(4'000'000, 'A');
    std::string attributes = "PIPPARAMSIZE='3' PIPPARAM='" + longValue + "'";
    // The bits of `spelling` choose lower case letter by letter: 1 gives pIPPARAM, 255 gives
    // pipparam. Zero is skipped because it would repeat PIPPARAM itself, and XML allows a name
    // only once in a tag.
    for (unsigned spelling = 1; spelling < 256; ++spelling) {
        attributes += ' ';
        for (unsigned at = 0; at < 8; ++at) {
            attributes += ((spelling >> at) & 1) != 0 ? "pipparam"[at] : "PIPPARAM"[at];
        }
        attributes += "=''";
    }
    const std::string script = "<INFORMATION TEMPLATESCRIPT='" + longValue + "'/>";
    const auto timeToRead = [this](const std::string& xml) {
        const std::clock_t start = std::clock();
        EXPECT_EQ(Read(xml), S_OK);
        return std::clock() - start;
    };

    // The cut falls before pIPPARAM, the first respelling, so the baseline handles the long value
    // under one name. Work repeated for all 256 spellings would take far more than 20 times as
    // long.
    const std::clock_t once = timeToRead(InVideoClip(attributes.substr(0, attributes.find(" pIP")), ""));
    EXPECT_LT(timeToRead(InVideoClip(attributes, "")), 20 * once);
    EXPECT_LT(timeToRead("<PROJECT>" + script + Repeat("<INFORMATION/>", 20'000) + "</PROJECT>"), 20 * once);
    EXPECT_EQ(state.hostData.m_szTemplateScript.size(), longValue.size());
}

}  // namespace
}  // namespace orvi::test
