// The parts of the records and tables that no clip shows.
#include <gmock/gmock.h>

#include "legacy/binary/effect_names.h"
#include "legacy/binary/storyboard_records.h"
#include "manager/workspace.h"
#include "support/binary_project.h"
#include "support/sandbox.h"

namespace orvi::test {
namespace {

using testing::ElementsAre;

class SceneRecord : public testing::Test {
protected:
    // Reads the body of a single scene, with no project or host around it.
    LegacySceneRecord Read(const std::string& body) {
        return ReadSceneRecord(work.media, ViewOf(body.data(), body.size()));
    }

    Sandbox sandbox;
    Workspace work;
};

TEST_F(SceneRecord, AFieldKeepsToItsSlotAndAChunkToItsParent) {
    // Raising this byte makes the chunk claim far more data than its parent holds. The value 500
    // still has to be read, and the chunk after the parent still has to be found.
    std::string overlong = NumberChunk(0x2111, 500);
    overlong[5] = '\x7F';
    // Each value is fitted to its field: 400 characters are cut to 259, and of eight bytes only
    // the low four reach the color, giving 0x11. A shorter value replaces only the bytes it has,
    // so 0x22 written over 0x1111 leaves 0x1122.
    const LegacySceneRecord scene = Read(
        ChunkOf(0x2004, std::string(400, 'a')) + NumberChunk(0x200B, std::int64_t{0x7700000011}) +
        ChunkOf(0x2ABC, "?") + NumberChunk(0x2006, Time{0x1111}) + NumberChunk(0x2006, std::uint8_t{0x22}) +
        ChunkOf(0x2110, overlong) + NumberChunk(0x2007, kSecond));

    EXPECT_EQ(scene.m_szPath.str(), Text(259, u'a'));
    EXPECT_EQ(scene.m_dwColor, 0x11U);
    EXPECT_EQ(scene.m_cnsInPoint, 0x1122);
    EXPECT_EQ(scene.m_nEffect, 500);
    EXPECT_EQ(scene.m_cnsOutPoint, kSecond);
}

TEST_F(SceneRecord, ColorLevelsBecomeBytes) {
    const LegacySceneRecord neutral =
        Read(ChunkOf(0x2100, NumberChunk(0x2101, 0.0F) + NumberChunk(0x2106, 1.0F)));
    // A level of 0 for the first entry is stored as 128, while entries without a chunk stay 0.
    EXPECT_THAT(neutral.m_colorAdjustment, ElementsAre(128, 0, 0, 0, 0));
    EXPECT_FALSE(neutral.Has(LegacyScene_Effect));

    const LegacySceneRecord adjusted =
        Read(ChunkOf(0x2100, NumberChunk(0x2101, 0.5F) + NumberChunk(0x2102, 1.0F) +
                                 NumberChunk(0x2103, -3.0F) + NumberChunk(0x2105, 0.5F)) +
             ChunkOf(0x2110, NumberChunk(0x2115, std::uint8_t{7})));
    // The first three levels are centered on 128 and clamped: 0.5 gives 128 + 64 = 192, 1.0 would
    // give 256 and becomes 255, and -3 becomes 0. The 7 comes unscaled from the effect chunk, and
    // the last level starts at 0, so 0.5 gives 64.
    EXPECT_THAT(adjusted.m_colorAdjustment, ElementsAre(192, 255, 0, 7, 64));
    EXPECT_TRUE(adjusted.Has(LegacyScene_Effect));
}

TEST_F(SceneRecord, AudioEntriesFallBackOnTheMediaOfTheirScene) {
    const Text film = sandbox.Write("film.mp4");
    const Text board = sandbox.Write("board.mp4");
    const std::string missing = AudioChunk{.path = u"/gone/a.wav"}.AsEntry();
    const auto present = [&](float gain) { return AudioChunk{.path = film, .gain = gain}.AsEntry(); };

    const LegacySceneRecord full =
        Read(FlagsChunk(0x1F000000) + AnsiChunk(0x2004, film) + ChunkOf(0x2300, AnsiChunk(0x230B, board)) +
             missing + missing + missing + present(2) + present(3) + present(4) + present(5));
    // The first missing sound takes the scene's film and the second the board's. Nothing is left
    // for the third: it takes no slot, so gain 2 lands in slot 2, and its flag 0x04000000 is
    // cleared.
    EXPECT_EQ(full.m_audio[0].m_szPath.str(), film);
    EXPECT_EQ(full.m_audio[1].m_szPath.str(), board);
    EXPECT_EQ(full.m_audio[2].m_fGain, 2);
    EXPECT_EQ(full.m_audio[4].m_fGain, 4);
    EXPECT_EQ(full.m_dwFlags, 0x1B000000U);

    const LegacySceneRecord bare =
        Read(FlagsChunk(0x03000000) + ChunkOf(0x2300, AnsiChunk(0x230B, u"/gone/b.mp4")) + missing + missing);
    // With no medium to fall back on, the first sound keeps its own missing path, while the second
    // is dropped along with its flag 0x02000000.
    EXPECT_EQ(bare.m_board.m_szPath.str(), u"COLORBOARD");
    EXPECT_EQ(bare.m_audio[0].m_szPath.str(), u"/gone/a.wav");
    EXPECT_EQ(bare.m_audio[1].m_fGain, 0);
    EXPECT_EQ(bare.m_dwFlags, 0x01000000U);
}

TEST(LegacyEffectNames, EachTableEndsWhereItsNumbersDo) {
    EXPECT_EQ(LegacyVideoEffectName(508), u"HOV_PlugIn.dll\\DSP_VI_Swing");
    EXPECT_EQ(LegacyTitleEffectName(4), u"HOV_PlugIn.dll\\DSP_TI_NoEffect");
    EXPECT_EQ(LegacyTitleEffectName(52), u"HOV_PlugIn.dll\\DSP_TI_RollingLeft");
    EXPECT_EQ(LegacyTransitionName(54), u"HOV_PlugIn.dll\\DSP_TR_NoEffect");
    EXPECT_EQ(LegacyTransitionName(118), u"HOV_PlugIn.dll\\DSP_TR_Ripple3");
    // These numbers lie just outside the tables, apart from INT32_MIN, from which a table's first
    // number can't be subtracted in 32 bits without overflow.
    EXPECT_THAT(
        (std::array{LegacyVideoEffectName(499), LegacyVideoEffectName(521), LegacyVideoEffectName(INT32_MIN),
                    LegacyTitleEffectName(-1), LegacyTitleEffectName(53), LegacyTransitionName(119)}),
        testing::Each(u""));
}

}  // namespace
}  // namespace orvi::test
