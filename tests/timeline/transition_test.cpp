/*
 * Covers two rules for transitions: where one may lie relative to its clip, and how a preset alpha
 * transition is turned into the custom one. The conversion replaces the identifier and the whole
 * parameter list, giving each parameter a key at the start and one at the end of the transition.
 */
#include "timeline/transition.h"

#include <gmock/gmock.h>

#include "base/unicode.h"
#include "timeline/alpha_transition.h"

namespace orvi {
namespace {

TEST(Transition, MustLieAtItsEndOfTheClip) {
    // The clip runs from 10 to 20. A leading transition has to start at exactly 10 and stop by 20,
    // so 11 to 15 fails. A trailing one may run past the end, as 15 to 25 does, but may not start
    // before 10 or stop before 20.
    const struct {
        Time cnsStart;
        Time cnsStop;
        bool fitsPre;
        bool fitsPost;
    } cases[] = {
        {10, 15, true, false}, {11, 15, false, false}, {10, 20, true, true},
        {10, 21, false, true}, {15, 25, false, true},  {9, 20, false, false},
    };
    for (const auto& [cnsStart, cnsStop, fitsPre, fitsPost] : cases) {
        const ORVI_TRANSITION_EX transition{.m_cnsStart = cnsStart, .m_cnsStop = cnsStop};
        EXPECT_EQ(transition.MatchesClipRange(10, 20, true), fitsPre) << cnsStart << ' ' << cnsStop;
        EXPECT_EQ(transition.MatchesClipRange(10, 20, false), fitsPost) << cnsStart << ' ' << cnsStop;
    }
}

TEST(Transition, APresetAlphaBecomesTheCustomOne) {
    ORVI_TRANSITION_EX transition{.m_cnsStart = 100, .m_cnsStop = 130, .m_params = {NewIntParam(u"Old", 1)}};
    // The part up to and including the backslash has 24 characters, so `substr(24)` below is
    // "Heart".
    transition.m_szGuid = u"HOV_PlugIn_VirtualAlpha\\Heart";

    // The name is a part of the identifier that is being replaced.
    MakeCustomAlphaTransition(transition, TextView(transition.m_szGuid).substr(24));

    EXPECT_EQ(transition.m_szGuid.str(), u"HOV_PlugIn_VirtualAlpha\\Custom");
    std::vector<std::string> params;
    for (const ORVI_PARAM_EX& param : transition.m_params) {
        // Stops the test before the second key is accessed if there are fewer.
        ASSERT_EQ(param.m_keys.size(), 2U);
        EXPECT_EQ(param.m_keys[0].m_cnsTime, 0);
        // Key times count from the start of the transition: 130 - 100 = 30.
        EXPECT_EQ(param.m_keys[1].m_cnsTime, 30);
        params.push_back(ToUtf8(
            Concat(param.m_szValueType, u" ", param.m_keys[0].m_szValue, u" ", param.m_keys[1].m_szValue)));
    }
    EXPECT_THAT(params,
                testing::ElementsAre(
                    "FLOATL 0.000000 1.000000", "INT 0 0", "COLORREF FFFFFFFF FFFFFFFF", "BOOL FALSE FALSE",
                    "PWCHAR Heart Heart", "BOOL FALSE FALSE", "UNSIGNED_INT 0 0",
                    "PBYTE 1400000000000000000000000000803f0000803f 1400000000000000000000000000803f0000803f",
                    "UNSIGNED_INT 0 0", "COLORREF FFFFFFFF FFFFFFFF", "FLOATL 0.000000 0.000000"));
}

}  // namespace
}  // namespace orvi
