/*
 * Checks pixel operations on pictures small enough to work out by hand, mostly by drawing one
 * colour per quarter and reading the corners back.
 */
#include "media/image/bitmap.h"

#include <gtest/gtest.h>

#include "media/image/pictures.h"
#include "media/image/pixel_budget.h"
#include "media/image/yuy2.h"

namespace orvi {
namespace {

using namespace test;

TEST(BitmapTest, RefusesEmptyAndHugeSizes) {
    // 0x80000001 times 2 wraps to 2 in 32 bits, so the area has to be computed in a wider type
    // before it is compared.
    for (const PixelSize size : {PixelSize{0, 5}, {5, 0}, {16'001, 16'000}, {0x8000'0001, 2}}) {
        EXPECT_FALSE(Bitmap::Create(size)) << size.width;
    }
}

TEST(BitmapTest, ARegionIsZeroWhereItLeavesItsSource) {
    const Bitmap source = Quarters({4, 4});

    EXPECT_EQ(Corners(CopyBitmapRegion(source, 1, 1, {2, 2}).value()), kQuarterColours);
    // Only pixel (3, 3) lies inside the 4x4 source, so white lands top left and the other three
    // stay zero.
    EXPECT_EQ(Corners(CopyBitmapRegion(source, 3, 3, {2, 2}).value()),
              (std::array{kWhite, kBlack, kBlack, kBlack}));
    EXPECT_EQ(ColourAt(CopyBitmapRegion(source, 9, 0, {1, 1}).value(), 0, 0), kBlack);
}

TEST(BitmapTest, FlipsRows) {
    Bitmap bitmap = Quarters({2, 3});
    FlipRowsVertically(bitmap);
    EXPECT_EQ(Corners(bitmap), (std::array{kBlue, kWhite, kRed, kGreen}));
}

TEST(BitmapTest, ResamplingBlendsDetailWhereStretchingDropsIt) {
    Bitmap stripes = Bitmap::Create({40, 8}).value();
    for (std::uint32_t y = 0; y < 8; ++y) {
        for (std::uint32_t x = 0; x < 40; x += 2) {
            stripes.At(x, y)[Bitmap::Green] = 200;
        }
    }
    // Four source columns, two at 200 and two at 0, average to 100, while stretching takes a
    // single lit column.
    EXPECT_EQ(ColourAt(ResampleBitmap(stripes, {10, 2}).value(), 5, 1), (Rgb{0, 100, 0}));
    EXPECT_EQ(ColourAt(StretchBitmap(stripes, {10, 2}).value(), 5, 1), (Rgb{0, 200, 0}));
}

TEST(BitmapTest, AnEndlessStripIsNotResampled) {
    EXPECT_FALSE(ResampleBitmap(Bitmap::Create({1'000'000, 4}).value(), {750'000, 3}));
}

TEST(PixelBudgetTest, ReducesBySteps) {
    // Each side is divided by the ratio of the pixel counts, not by its root: 3000x1500 is 1.5
    // times the 3,000,000 of the budget and becomes 2000x1000.
    const std::pair<PixelSize, PixelSize> cases[] = {
        {{2000, 1500}, {2000, 1500}},  // the budget
        {{2100, 1700}, {2100, 1700}},  // 1.19 times
        {{2400, 1501}, {1998, 1250}},  // 1.2008 times
        {{3000, 1500}, {2000, 1000}},  // 1.5 times
        {{2700, 2000}, {1350, 1000}},  // 1.8 times: halved
        {{4000, 3000}, {1000, 750}},  {{12'000'000, 1}, {3'000'000, 1}}, {{1, 4'500'000}, {1, 3'000'000}},
    };
    for (const auto& [size, reduced] : cases) {
        EXPECT_EQ(FitToPixelBudget(size), reduced) << size.width << 'x' << size.height;
    }
}

TEST(Yuy2Test, ConvertsInStudioRangeAndAveragesTheChromaOfAPair) {
    Bitmap whiteOverBlack = Bitmap::Create({3, 2}).value();
    std::ranges::fill(whiteOverBlack.Row(0), 255);
    // The third column has no partner and is dropped, which leaves two pixels in four bytes per
    // row.
    const Bytes yuy2 = RgbToYuy2(whiteOverBlack);

    EXPECT_EQ(yuy2, (Bytes{235, 128, 235, 128, 16, 128, 16, 128}));
    // The bytes run Y, U, Y, V: red and green give 82 and 144, and their U values 90 and 54
    // average to 72.
    EXPECT_EQ(RgbToYuy2(Quarters({2, 2})), (Bytes{82, 72, 144, 137, 41, 184, 235, 119}));

    const Bitmap back = Yuy2ToRgb(yuy2, {2, 2}).value();
    EXPECT_EQ(ToBytes(back.At(1, 0)), (Bytes{255, 255, 255, 255}));
    EXPECT_EQ(ToBytes(back.At(1, 1)), (Bytes{0, 0, 0, 255}));
    EXPECT_EQ(ColourAt(Yuy2ToRgb(Bytes{126, 100, 0, 160}, {2, 1}).value(), 0, 0), (Rgb{179, 113, 72}));
    EXPECT_FALSE(Yuy2ToRgb(yuy2, {4, 2}));
}

}  // namespace
}  // namespace orvi
