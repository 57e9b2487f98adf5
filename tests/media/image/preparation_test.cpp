#include <bit>
#include <filesystem>

#include <gmock/gmock.h>

#include "base/unicode.h"
#include "media/image/clean_copy.h"
#include "media/image/enhanced_image.h"
#include "media/image/image_file.h"
#include "media/image/image_source.h"
#include "media/image/pictures.h"
#include "media/image/reduced_copy.h"
#include "media/image/reference_frame.h"
#include "media/image/stereo_copy.h"
#include "media/media_context.h"
#include "orvi/engine/user_data.h"
#include "orvi/modules/stereo_converter.h"
#include "platform/file_system.h"
#include "standin/engine/call_log.h"
#include "standin/engine/classes.h"
#include "standin/engine/media_table.h"
#include "standin/engine/reset_guard.h"
#include "support/module_standins.h"

namespace orvi {
namespace {

namespace fs = std::filesystem;
using namespace test;
using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

constexpr Rgb kYellow{255, 255, 0};
constexpr Rgb kCyan{0, 255, 255};
constexpr Rgb kMagenta{255, 0, 255};
constexpr char kEffect[] = "HOV_PlugIn.dll\\Negative";

// Members are built in the order of declaration and destroyed in reverse, and that order matters:
// standins takes box, context takes six of the objects above it, and photo is saved into box. A
// new member that uses another belongs below it.
class ImagePreparationTest : public testing::Test {
protected:
    ImagePreparationTest() {
        host.SetCallback(Callback, this);
        fs::create_directory(box.Native("Work"));
        modules.SetSlideShowPath(box.Path("Work/"));
        modules.GetMediaInfo().SetUp(standin::kMediaInfoClass, {}, registry);
        WriteField(userData.szOriginalFileName, photo);
    }

    // Writes BMP data whatever extension the name has, so night.png, for one, is readable only by
    // a loader that goes by content.
    Text Save(std::string_view name, const Bitmap& bitmap) const {
        EXPECT_EQ(SaveBitmapAsImage(bitmap, box.Path(name), ImageFormat::Bmp), S_OK);
        return box.Path(name);
    }

    static Bitmap LoadJpeg(TextView path) {
        // These are the first two bytes of a JPEG; they prove the format even for a copy that is
        // named .png or .BMP.
        EXPECT_TRUE(ReadWholeFile(path).value().starts_with("\xFF\xD8"));
        return LoadImageFile(path).value();
    }

    testing::Matcher<std::string> IsStamped(const std::string& ending) const {
        return MatchesRegex(box.Native("Work").string() + "/[0-9]{4}(-[0-9]{2}){5}" + ending);
    }

    bool NothingWasMade() const { return fs::is_empty(box.Native("Work")); }

    // Static, since the host takes a plain function and a pointer. Both paths get the fixture back
    // from pUserData: an ImageCopied notice is recorded, and every other code is handled as a
    // query for a missing file, answered with located before the function returns 1.
    static std::uint32_t Callback(std::uint32_t code, void* param, void* third) {
        if (code == HostCallback_ImageCopied) {
            const auto& notice = *static_cast<ImageCopyNotice*>(param);
            static_cast<ImagePreparationTest*>(notice.pUserData)
                ->copies.emplace_back(notice.szSource, notice.szCopy);
            return 0;
        }
        const auto& query = *static_cast<MediaFileQuery*>(third);
        auto& self = *static_cast<ImagePreparationTest*>(query.pUserData);
        EXPECT_EQ(query.types, (MediaTypes{2, 0, 0, 0}));
        self.relinker.AnswerLocateRequest(0, self.located, false);
        return 1;
    }

    standin::ResetGuard reset;
    Sandbox box;
    ModuleStandins standins{box};
    HostLink host;
    ZNRegPath registry;
    SiblingModules modules;
    ProjectState state;
    MediaFolders folders;
    MediaSourceTable sources;
    Relinker relinker{host};
    MediaContext context{host, modules, state, folders, sources, relinker};

    const Text photo = Save("photo.BMP", Quarters({64, 48}));
    VideoUserData userData{};
    Text located;
    std::vector<std::pair<Text, Text>> copies;
};

TEST_F(ImagePreparationTest, EachCorrectionRunsItsModule) {
    const Text night = Save("night.png", Bitmap::Create({64, 48}).value());
    const fs::path currentFolder = fs::current_path();
    // The source is black, so the corners tell the steps apart: enhanceMode 1 paints green,
    // autoFixFlag 2 or 3 adds blue to the lower half, and focusLevel adds red. Red and blue
    // together give the magenta of the last case, where enhanceMode 3 adds nothing.
    const std::pair<ImageCorrections, std::array<Rgb, 4>> cases[] = {
        {{.autoFixFlag = 3}, {kBlack, kBlack, kBlue, kBlue}},
        {{.enhanceMode = 1, .strength = 0.5F}, {kGreen, kGreen, kGreen, kGreen}},
        {{.enhanceMode = 3, .autoFixFlag = 2, .focusLevel = 7}, {kRed, kRed, kMagenta, kMagenta}},
    };
    std::vector<Text> made;
    for (const auto& [corrections, corners] : cases) {
        made.push_back(MakeCleanCopy(context, night, corrections).value());
        EXPECT_THAT(ToUtf8(made.back()), IsStamped(R"(_Clean(\([01]\))?\.png)"));
    }
    // The copies are read only after all three exist. They are likely to share a time stamp, and
    // the suffix (0) or (1) then keeps them apart; a copy overwritten by a later one would show
    // the wrong colours here.
    for (std::size_t i = 0; i < made.size(); ++i) {
        EXPECT_EQ(Corners(LoadJpeg(made[i])), cases[i].second) << i;
    }
    EXPECT_THAT(standins.Calls(kQuistelModule),
                testing::IsSupersetOf({"SetFlag 0", "SetLevel 127", "SetSize 64 48", "SetStrength 7"}));
    EXPECT_EQ(fs::current_path(), currentFolder);
}

TEST_F(ImagePreparationTest, NoCleanCopyWithoutACorrectionAnImageOrAFolder) {
    // enhanceMode 3 and autoFixFlag 1 count as no correction, even with a strength of 1.
    EXPECT_FALSE(MakeCleanCopy(context, photo, {.enhanceMode = 3, .strength = 1, .autoFixFlag = 1}));
    EXPECT_FALSE(MakeCleanCopy(context, box.Write("text.jpg"), {.focusLevel = 1}));
    EXPECT_TRUE(NothingWasMade());

    fs::remove(box.Native("Work"));
    EXPECT_FALSE(MakeCleanCopy(context, photo, {.focusLevel = 1}));
}

TEST_F(ImagePreparationTest, AMissingModuleOnlySkipsItsStep) {
    standins.MakeAbsent(kAutoFixModule);
    standins.MakeAbsent(kQuistelModule);

    const Text copy =
        MakeCleanCopy(context, photo, {.enhanceMode = 1, .autoFixFlag = 2, .focusLevel = 1}).value();
    EXPECT_EQ(Corners(LoadJpeg(copy)), kQuarterColours);
}

TEST_F(ImagePreparationTest, PreviewsShareOneNameAndCopiesAreNamedLikeImages) {
    const ImageCorrections preview{.enhanceMode = 2};
    // enhanceMode 2 marks a preview, which has one fixed name with the extension of its source, so
    // the second call gives the same path instead of a new one.
    EXPECT_EQ(MakeCleanCopy(context, photo, preview), box.Path("Work/preview.BMP"));
    EXPECT_EQ(MakeCleanCopy(context, photo, preview), box.Path("Work/preview.BMP"));

    fs::create_directory(box.Native("Work/preview.jpg"));
    EXPECT_EQ(MakeCleanCopy(context, Save("run.sh", Quarters({8, 8})), preview), box.Path("Work/preview2.jpg"));
}

TEST_F(ImagePreparationTest, AFrameFitCropsOrStretches) {
    using Mode = ImageFitOptions::Mode;
    struct Case {
        PixelSize image;
        ImageFitOptions fit;
        PixelSize fitted;
    };
    // Crop cuts the side that is too long and Stretch lengthens the one that is too short, toward
    // 16:9 or, with false, 4:3. For 100x30 at 4:3, a crop gives 30 x 4 / 3 = 40 columns, and a
    // stretch gives 100 x 3 / 4 = 75 rows.
    const Case cases[] = {
        {{100, 30}, {Mode::Crop, false}, {40, 30}},
        {{64, 100}, {Mode::Crop}, {64, 36}},
        {{100, 30}, {Mode::Stretch, false}, {100, 75}},
        {{10, 36}, {Mode::Stretch}, {64, 36}},
        {{33, 7}, {Mode::OwnAspect}, {33, 7}},
        {{10, 36}, {Mode::Filtered}, {64, 36}},  // no filter yet
    };
    for (const Case& each : cases) {
        const Bitmap fitted = FitBitmapToFrame(modules.Classes(), Quarters(each.image), each.fit).value();
        EXPECT_EQ(fitted.Size(), each.fitted) << &each - cases;
        EXPECT_EQ(Corners(fitted), kQuarterColours) << &each - cases;
    }

    standins.RegisterImageClasses();
    const ImageEnhanceOptions filtered{.fit = ImageFitOptions{Mode::Filtered, false}};
    const Bitmap grey = LoadEnhancedImage(modules, Save("odd.bmp", Quarters({41, 12})), filtered).value();
    EXPECT_THAT(standins.Calls(kImageClassesModule), Contains("Execute 40 12 4 3"));
    EXPECT_EQ(grey.Size(), (PixelSize{41, 30}));
    EXPECT_THAT(ColourAt(grey, 0, 0), testing::Each(ColourAt(grey, 0, 0).front()));
}

TEST_F(ImagePreparationTest, ALargeImageGetsAReducedCopyThatIsAnnounced) {
    const Text large = box.Path("large.jpg");
    ASSERT_EQ(SaveBitmapAsJpeg(Quarters({2700, 2000}), large), S_OK);
    const Text copy = box.Path("new/small.jpg");

    EXPECT_TRUE(ProvideReducedCopy(context, large, copy));
    // The target exists by now, so photo is announced with it but not written: the picture read
    // below is still the large one at half its size.
    EXPECT_TRUE(ProvideReducedCopy(context, photo, copy));

    const Bitmap reduced = LoadJpeg(copy);
    EXPECT_EQ(reduced.Size(), (PixelSize{1350, 1000}));
    EXPECT_EQ(Corners(reduced), kQuarterColours);
    EXPECT_THAT(copies, ElementsAre(std::pair(large, copy), std::pair(photo, copy)));
}

TEST_F(ImagePreparationTest, AProjectCannotHaveAnythingButANewImageWritten) {
    // The link points to a file that does not exist. A check that follows links would report
    // nothing at link.jpg, and the write would land in .profile.
    fs::create_symlink(box.Native("Work/.profile"), box.Native("link.jpg"));
    for (const Text& target :
         {box.Path("Work/.profile"), box.Path("Work/new/run.desktop"), box.Path("link.jpg"),
          box.Path("Work/two/levels/a.jpg"), Text(u"relative/a.jpg"), Text()}) {
        EXPECT_FALSE(ProvideReducedCopy(context, photo, target)) << ToUtf8(target);
    }
    // The folder new may be created for a copy, but must not remain when the source turns out to
    // be no image.
    EXPECT_FALSE(ProvideReducedCopy(context, box.Write("text.jpg"), box.Path("Work/new/a.jpg")));
    EXPECT_EQ(CopyImageAsThumbnail(photo, box.Write("precious.jpg", "mine")), E_FAIL);

    EXPECT_EQ(box.Read("precious.jpg"), "mine");
    EXPECT_TRUE(NothingWasMade());
    EXPECT_THAT(copies, IsEmpty());
}

TEST_F(ImagePreparationTest, ASlideWithCorrectionsGetsThemAtItsTarget) {
    const Text target = box.Path("Work/slide.jpg");
    userData.dwAutoFixFlag = 1;
    EXPECT_EQ(PrepareImageSource(context, target, userData), S_OK);
    EXPECT_TRUE(NothingWasMade());

    userData.dwZephiFocusLevel = 3;
    EXPECT_EQ(PrepareImageSource(context, box.Write("present.jpg", "mine"), userData), S_OK);
    EXPECT_EQ(box.Read("present.jpg"), "mine");
    EXPECT_EQ(PrepareImageSource(context, target, userData), S_OK);
    EXPECT_EQ(Corners(LoadJpeg(target)), (std::array{kRed, kYellow, kMagenta, kWhite}));
}

TEST_F(ImagePreparationTest, TheHostIsAskedForASlidesMissingOriginal) {
    const Text target = box.Path("Work/slide.jpg");
    userData.bApplyImage = 1;
    WriteField(userData.szOriginalFileName, u"E:\\gone.bmp");

    // The host's answer is tested like any other path: a file that is also gone fails, and on
    // success the copy is announced with the file that was found, not with the recorded name.
    located = box.Path("also gone.bmp");
    EXPECT_EQ(PrepareImageSource(context, target, userData), E_FAIL);
    located = photo;
    EXPECT_EQ(PrepareImageSource(context, target, userData), S_OK);

    EXPECT_EQ(Corners(LoadJpeg(target)), kQuarterColours);
    EXPECT_THAT(copies, ElementsAre(std::pair(photo, target)));
}

TEST_F(ImagePreparationTest, ASlidesEffectIsRenderedIntoItsWorkingFile) {
    standins.AddEffectParameterBytes(kEffect, PlugInParamType::Pointer, {});
    for (int i = 1; i < 7; ++i) {
        standins.AddEffectParameter(kEffect, PlugInParamType::Int, std::int32_t{5});
    }
    WriteField(userData.szZephiEffectName, kEffect);
    userData.bZephiEffectPresent = 1;
    // The pairs apply by position. Parameter 0 is a pointer, so its stored number is dropped for
    // null; 2.0F has the bits 0x40000000, logged as the bytes 00000040; and the pair {12, 9} is
    // not taken over, which leaves the default 5.
    userData.zephiEffectParams[0] = {2, 0x41414141};
    userData.zephiEffectParams[1] = {11, std::bit_cast<std::uint32_t>(2.0F)};
    userData.zephiEffectParams[2] = {12, 9};
    userData.dwStabilizerRealTolerance = 2;  // lies where a seventh pair would

    WriteField(userData.szImageTempFile, box.Path("Work/effect.so"));
    EXPECT_EQ(PrepareImageSource(context, u"E:\\gone.jpg", userData), E_FAIL);
    EXPECT_TRUE(NothingWasMade());

    WriteField(userData.szImageTempFile, box.Path("Work/new/effect.jpg"));
    EXPECT_EQ(PrepareImageSource(context, u"E:\\gone.jpg", userData), S_OK);
    EXPECT_EQ(Corners(LoadJpeg(box.Path("Work/new/effect.jpg"))),
              (std::array{kCyan, kMagenta, kYellow, kBlack}));
    // Parameter 6 has no pair of its own and must keep the default 5, not read the tolerance of 2
    // behind the table.
    const std::vector<std::string> expected{"SetParamValue 0 null",
                                            "SetParamValue 1 00000040",
                                            "SetParamValue 2 05000000",
                                            "SetParamValue 6 05000000",
                                            "SetFormat 4 3",
                                            "InitFrame 64 48 2 1",
                                            std::string("Shutdown ") + kEffect};
    EXPECT_THAT(standins.Calls(kPlugInHostModule), testing::IsSupersetOf(expected));
}

TEST_F(ImagePreparationTest, AStereoCopyHoldsBothViewsSideBySide) {
    EXPECT_FALSE(ConvertTo3DMpo(context, photo, 40));
    standins.RegisterImageClasses();

    const Text copy = ConvertTo3DMpo(context, photo, 40).value();

    EXPECT_THAT(ToUtf8(copy), IsStamped(R"(_3D\.mpo)"));
    const Bitmap pair = LoadJpeg(copy);
    EXPECT_EQ(pair.Size(), (PixelSize{128, 48}));
    EXPECT_EQ(Corners(pair), (std::array{kRed, kMagenta, kBlue, kBlack}));
    EXPECT_THAT(standins.Calls(kImageClassesModule), Contains("SetDepth 40"));
}

TEST_F(ImagePreparationTest, AFailingOrStalledConverterGivesNoStereoCopy) {
    standins.RegisterImageClasses();
    for (const char* operation : {"Open", "Decode", "Start", "GetProgress", "GetOutput", "WriteStereoPair"}) {
        standins.ClearSettings();
        standins.MakeFail(kImageClassesModule, operation);
        EXPECT_FALSE(ConvertTo3DMpo(context, photo, 1)) << operation;
    }

    // Succeeds in every call but stays at 99 percent, so only a time limit can end the wait; the
    // 200ms passed below set it.
    struct Stalled : standin::Object<IStereoConverter> {
        HRESULT SetDepth(std::int32_t) override { return S_OK; }
        HRESULT SetScale(float) override { return S_OK; }
        HRESULT SetInput(const StereoImage*) override { return S_OK; }
        HRESULT Start() override { return S_OK; }
        HRESULT Reset() override { return S_OK; }
        HRESULT GetOutput(StereoImage*, StereoImage*) override { return S_OK; }
        HRESULT GetProgress(std::int32_t* percent) override {
            *percent = 99;
            return S_OK;
        }
    };
    standins.ClearSettings();
    standin::Classes().Serve<Stalled>(IStereoConverter::kClassId);
    // A new SiblingModules has not met the earlier converter class, so it takes the one just
    // registered.
    SiblingModules freshModules;
    freshModules.SetSlideShowPath(box.Path("Work/"));
    MediaContext stalling{host, freshModules, state, folders, sources, relinker};
    EXPECT_FALSE(ConvertTo3DMpo(stalling, photo, 1, 200ms));
    EXPECT_TRUE(NothingWasMade());
}

TEST_F(ImagePreparationTest, AReferenceFrameHasTheShapeOfItsVideo) {
    const Text video = box.Write("film.mp4");
    standin::Media().Describe(video, {.width = 100, .frameColor = 0xFFFF0000});
    standin::Calls().Record();
    userData.cnsUserContentPos = 70;
    const Text first = SaveReferenceFrame(context, video, userData).value();

    standin::Media().Describe(video, {.width = 100, .ratioMode = 2, .ratio = 2.35});
    userData.cnsUserContentPos = -1;
    const Text second = SaveReferenceFrame(context, video, userData).value();

    EXPECT_THAT(ToUtf8(first), IsStamped(R"(\.jpeg)"));
    // 100 columns at 16:9 make 56.25 rows and at 2.35 make 42.55, rounded to 56 and 43.
    EXPECT_EQ(LoadJpeg(first).Size(), (PixelSize{100, 56}));
    EXPECT_EQ(Corners(LoadJpeg(first)).front(), kRed);
    EXPECT_EQ(LoadJpeg(second).Size(), (PixelSize{100, 43}));
    EXPECT_THAT(standin::Calls().Lines(), testing::IsSupersetOf({"MediaInfo.GetFrameBitmapByName(70)",
                                                                 "MediaInfo.GetFrameBitmapByValue(-1)"}));
}

TEST_F(ImagePreparationTest, NoReferenceFrameOfAVideoWithoutAUsableSize) {
    const Text video = box.Write("film.mp4");
    // None of these gives a usable size: no width, more pixels than a bitmap may hold, an aspect
    // side of zero, or a ratio so small that dividing by it exceeds any integer.
    for (const standin::Medium& medium : {standin::Medium{.width = 0},
                                          {.width = 4'000'000'000},
                                          {.aspectX = 0},
                                          {.aspectY = 0},
                                          {.ratioMode = 2, .ratio = 1e-300}}) {
        standin::Media().Describe(video, medium);
        EXPECT_FALSE(SaveReferenceFrame(context, video, userData));
    }
    EXPECT_FALSE(SaveReferenceFrame(context, box.Path("gone.mp4"), userData));
    EXPECT_TRUE(NothingWasMade());
}

}  // namespace
}  // namespace orvi
