/*
 * Encodes the quartered picture in four formats and decodes it again, with the project's decoder
 * and with stb_image, so that a mistake shared by writer and reader still shows. The suite for
 * each format also feeds in damaged data and a pixel limit that is one too low. The remaining
 * tests compare BMP bytes, read fixture files in further variants, and make saves fail. Images
 * reach the disk through a Sandbox, while DecodeImage works on bytes in memory.
 */
#include "media/image/image_file.h"

#include <filesystem>
#include <memory>

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include "media/image/pictures.h"
#include "support/sandbox.h"

namespace orvi {
namespace {

using namespace test;
using namespace std::string_view_literals;

constexpr PixelSize kSize{37, 34};  // rows that need padding, and partial JPEG blocks

std::optional<Bitmap> Decode(std::string_view data, std::uint64_t maxPixels = kMaxPixels) {
    return DecodeImage(ViewOf(data.data(), data.size()), maxPixels);
}

// Saving needs a path, so the image goes through a sandbox of its own and comes back as bytes.
std::string Encode(const Bitmap& bitmap, ImageFormat format) {
    const Sandbox box;
    EXPECT_EQ(SaveBitmapAsImage(bitmap, box.Path("image"), format), S_OK);
    return box.Read("image");
}

class ImageFormatTest : public testing::TestWithParam<ImageFormat> {
protected:
    const std::string file = Encode(Quarters(kSize), GetParam());
};

TEST_P(ImageFormatTest, AWrittenImageOpensInAnotherDecoderAndInOurs) {
    int width = 0;
    int height = 0;
    int channels = 0;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> rgba(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(file.data()), static_cast<int>(file.size()),
                              &width, &height, &channels, 4),
        stbi_image_free);
    ASSERT_TRUE(rgba) << stbi_failure_reason();
    ASSERT_EQ(std::pair(width, height), std::pair(37, 34));
    Bitmap theirs = Bitmap::Create(kSize).value();
    // With four channels requested, stb returns 37 x 34 x 4 bytes, the size of the bitmap's own
    // buffer, so a flat copy stays in bounds.
    std::copy_n(rgba.get(), theirs.Pixels().size(), theirs.Pixels().begin());
    EXPECT_EQ(Corners(theirs), (std::array{kBlue, kGreen, kRed, kWhite}));  // it puts red first
    // Quarters leaves alpha at 0, yet the written image must read as opaque.
    EXPECT_EQ(theirs.At(0, 0)[Bitmap::Alpha], 255);

    const Bitmap ours = Decode(file).value();
    EXPECT_EQ(ours.Size(), kSize);
    EXPECT_EQ(Corners(ours), kQuarterColours);
    EXPECT_EQ(ours.At(0, 0)[Bitmap::Alpha], 255);
}

TEST_P(ImageFormatTest, DamagedDataFailWithoutAWord) {
    constexpr std::size_t kTrailerSize = 20;  // what follows the last pixel may be missing
    testing::internal::CaptureStderr();
    for (std::size_t at = 0; at < file.size(); ++at) {
        if (at + kTrailerSize < file.size()) {
            EXPECT_FALSE(Decode(file.substr(0, at))) << at;
        }
        std::string corrupt = file;
        corrupt[at] = static_cast<char>(~corrupt[at]);
        // An image with one inverted byte may still decode, so the result is ignored; the limit
        // keeps a corrupted size from asking for a huge bitmap.
        Decode(corrupt, 100'000);
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_P(ImageFormatTest, TooManyPixelsAreRefused) {
    EXPECT_TRUE(Decode(file, kSize.Area()));
    // The limit is inclusive: 37 x 34 is 1258, so 1258 passes and 1257 does not.
    EXPECT_FALSE(Decode(file, kSize.Area() - 1));
}

INSTANTIATE_TEST_SUITE_P(All, ImageFormatTest,
                         testing::Values(ImageFormat::Jpeg, ImageFormat::Png, ImageFormat::Gif,
                                         ImageFormat::Bmp),
                         [](const auto& format) { return std::to_string(static_cast<int>(format.param)); });

TEST(ImageFileTest, ABmpFileHasPaddedRowsFromTheBottomUp) {
    const std::string file = Encode(Quarters({2, 2}), ImageFormat::Bmp);

    // Two rows of 6 bytes padded to 8 make 16, and with 54 bytes of headers that is 70, or 0x46;
    // sv keeps the zeros that would otherwise end the literal.
    EXPECT_EQ(file.substr(0, 14), "BM\x46\0\0\0\0\0\0\0\x36\0\0\0"sv);
    EXPECT_EQ(file.substr(14, 20), "\x28\0\0\0\2\0\0\0\2\0\0\0\1\0\x18\0\0\0\0\0"sv);
    EXPECT_EQ(file.substr(54), "\xFF\0\0\xFF\xFF\xFF\0\0\0\0\xFF\0\xFF\0\0\0"sv);
}

TEST(ImageFileTest, ReadsTheVariantsThatOtherProgramsWrite) {
    constexpr std::array kTransparentCorner{kRed, kGreen, kBlue, kBlack};
    const std::pair<std::string_view, std::array<Rgb, 4>> cases[] = {
        {"progressive.jpg", kQuarterColours}, {"cmyk.jpg", kQuarterColours},
        {"alpha.png", kTransparentCorner},    {"interlaced.gif", kTransparentCorner},
        {"palette.bmp", kQuarterColours},     {"top_down.bmp", kQuarterColours},
    };
    for (const auto& [name, corners] : cases) {
        SCOPED_TRACE(name);
        const Bitmap bitmap = Decode(ReadFixture("images/" + std::string(name))).value();
        EXPECT_EQ(bitmap.Size(), (PixelSize{16, 16}));
        EXPECT_EQ(Corners(bitmap), corners);
        // The 4x4 region spans the centre at (8, 8), so rows or scans put in the wrong place show
        // up there as well.
        EXPECT_EQ(Corners(CopyBitmapRegion(bitmap, 6, 6, {4, 4}).value()), corners);
    }
    EXPECT_EQ(ColourAt(Decode(ReadFixture("images/grey16.png")).value(), 0, 0), (Rgb{128, 128, 128}));
}

TEST(ImageFileTest, AFailedSaveLeavesNothing) {
    const Sandbox box;
    std::filesystem::create_directory(box.Native("out"));

    EXPECT_EQ(SaveBitmapAsImage(Quarters({2, 2}), box.Path("out/a"), static_cast<ImageFormat>(3)), E_FAIL);
    EXPECT_EQ(SaveBitmapAsJpeg(Quarters({2, 2}), box.Path("out/no/a.jpg")), E_FAIL);
    // 70,000 exceeds the 65,535 that the 16-bit sides of JPEG and GIF can hold, and a file begun
    // before the failure must be gone.
    EXPECT_EQ(SaveBitmapAsJpeg(Quarters({70'000, 1}), box.Path("out/wide.jpg")), E_FAIL);
    EXPECT_EQ(SaveBitmapAsImage(Quarters({70'000, 1}), box.Path("out/wide.gif"), ImageFormat::Gif), E_FAIL);
    EXPECT_TRUE(std::filesystem::is_empty(box.Native("out")));
}

}  // namespace
}  // namespace orvi
