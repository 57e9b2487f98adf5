/*
 * Checks how the media reader finds files and what it reports about them, and that changes to the
 * class table are undone. A file has to exist in the sandbox to open. Its kind comes from its
 * extension unless the shared media table describes it.
 */
#include "standin/engine/media_info.h"

#include <gmock/gmock.h>

#include "platform/classes.h"
#include "standin/engine/engine.h"
#include "support/sandbox.h"

namespace orvi::standin {
namespace {

class StandinMedia : public ::testing::Test {
protected:
    /// 0 when the file does not open.
    std::uint32_t KindOf(const Text& path) {
        // The results of both calls are ignored. A failed open leaves the 0 set here, which is
        // what the tests compare with.
        std::uint32_t kind = 0;
        info.Open(path.c_str(), 0, 0, 0);
        info.GetInfo(MediaProperty::Kind, &kind);
        return kind;
    }

    // Members are destroyed in reverse order, so the guard goes last, after the reader and the
    // sandbox.
    ResetGuard guard;
    test::Sandbox sandbox;
    MediaInfo info;
};

TEST_F(StandinMedia, OpensOnlyFilesThatExistAndGoesByTheirExtension) {
    // A description in the table is not enough to open a file that does not exist.
    Media().Describe(u"absent.mp4", {});

    EXPECT_EQ(KindOf(sandbox.Write("a.MP4")), MediaKind_Video);
    EXPECT_EQ(KindOf(sandbox.Write("a.png")), MediaKind_Image);
    EXPECT_EQ(KindOf(sandbox.Write("a.wav")), MediaKind_Audio);
    EXPECT_EQ(KindOf(sandbox.Write("a.txt")), 0U);
    EXPECT_EQ(KindOf(sandbox.Path("absent.mp4")), 0U);

    // Drive D: stands for the folder drives/d in the sandbox, and the names are matched without
    // regard to case.
    sandbox.Write("config/orvi/drives/d/Films/b.avi");
    EXPECT_EQ(KindOf(u"D:\\FILMS\\B.avi"), MediaKind_Video);
}

TEST_F(StandinMedia, AnswersFromTheTable) {
    // The table decides the kind here, since the extension says nothing. Titles are numbered from
    // 1, so title 2 is the second entry and title 3 is refused.
    Media().Describe(
        u"disc.bin",
        {.duration = 40'000 * kSecond, .titles = {{}, {.cnsFirstStop = 5}}, .frameColor = 0x01020304});
    ASSERT_EQ(KindOf(sandbox.Write("disc.bin")), MediaKind_Video);

    Time duration = 0;
    MediaTitleInfo title{};
    std::uint8_t pixels[10] = {};
    const FrameBitmap bitmap{1, 2, 5, pixels};
    info.GetInfo(MediaProperty::Duration, &duration);
    info.GetTitleInfo(2, &title);
    info.GetFrameBitmapByName(&bitmap, 0);
    EXPECT_EQ(duration, 40'000 * kSecond);
    EXPECT_EQ(title.cnsFirstStop, 5);
    // Two rows lie 5 bytes apart, each with one pixel of 4 bytes, lowest byte first. The fifth
    // byte is padding and stays untouched.
    EXPECT_THAT(pixels, ::testing::ElementsAre(4, 3, 2, 1, 0, 4, 3, 2, 1, 0));
    EXPECT_TRUE(Failed(info.GetTitleInfo(3, &title)));

    info.Close();
    EXPECT_TRUE(Failed(info.GetInfo(MediaProperty::Duration, &duration)));
}

TEST(StandinClasses, AreFoundThroughTheExportAndForgetChangesWithTheLastGuard) {
    constexpr GUID kAdded = MakeGuid("00000000-1111-2222-3333-444444444444");
    const test::Sandbox sandbox;
    ClassFactories factories;
    {
        const ResetGuard guard;
        EXPECT_TRUE(factories.Create<IKelvoMediaInfo>(kMediaInfoClass));
        // Both changes last only as long as the guard. After the block the removed class can be
        // created again and the added one cannot.
        Classes().Remove(kMediaInfoClass);
        Classes().Serve<TimeWarp>(kAdded);
        EXPECT_FALSE(factories.Create<IKelvoMediaInfo>(kMediaInfoClass));
        EXPECT_TRUE(factories.Create<IKelvoTimeWarp>(kAdded));
    }
    EXPECT_TRUE(factories.Create<IKelvoMediaInfo>(kMediaInfoClass));
    EXPECT_FALSE(factories.Create<IKelvoTimeWarp>(kAdded));
}

}  // namespace
}  // namespace orvi::standin
